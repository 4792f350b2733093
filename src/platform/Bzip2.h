// The bzip2 stream format, a piece at a time so that the work can be spread over frames.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace solvanta::platform {

struct Bzip2Stream;

class Bzip2Writer {
public:
    // The block size counts units of 100,000 bytes, from 1 to 9.
    explicit Bzip2Writer(int blockSize = 9);
    ~Bzip2Writer();

    void Write(std::string_view bytes);

    // Ends the stream and returns all of it.
    std::string Finish();

private:
    int Step(int action);

    std::unique_ptr<Bzip2Stream> stream;
    std::string output;
};

class Bzip2Reader {
public:
    // The bytes must outlive the reader.
    explicit Bzip2Reader(std::string_view compressed);
    ~Bzip2Reader();

    // The next count bytes, or nothing when the stream is damaged or ends before them.
    std::optional<std::string> Read(size_t count);

private:
    std::unique_ptr<Bzip2Stream> stream;
};

}  // namespace solvanta::platform
