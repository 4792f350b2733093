// A small random generator that gives the same numbers for the same seed on every machine.
#pragma once

#include <cstdint>
#include <utility>

namespace solvanta {

class Random {
public:
    explicit Random(uint64_t seed = 0) : state(seed) {}

    // The run's generator, seeded by the engine. Draw a seed from it for a generator of your own.
    static Random& Shared();

    uint64_t Next();

    // From min up to, but without, max; min when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

    template <class List>
    void Shuffle(List& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[Range(i, count)]);
    }

private:
    uint64_t state;
};

}  // namespace solvanta
