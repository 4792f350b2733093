// A request to the stand-in server as its bytes arrive from a peer, before anything acts on it.

#include "fuzz/Fuzz.h"
#include "standin/server/IncomingRequest.h"

namespace solvanta::fuzz {

constexpr size_t MaxBodyBytes = 200;
constexpr size_t MaxPieceBytes = 16;

void Fuzz(std::string_view input) {
    if (input.empty()) return;
    // The first byte chooses the pieces that the rest arrives in.
    const size_t piece = static_cast<unsigned char>(input[0]) % MaxPieceBytes + 1;
    input.remove_prefix(1);

    standin::IncomingRequest whole(MaxBodyBytes);
    standin::IncomingRequest pieces(MaxBodyBytes);
    const standin::IncomingRequest::State state = whole.Add(input);
    for (size_t at = 0; at < input.size(); at += piece) pieces.Add(input.substr(at, piece));
    Require(pieces.Current() == state, "the pieces that a request arrives in do not change how it is taken");
}

}  // namespace solvanta::fuzz
