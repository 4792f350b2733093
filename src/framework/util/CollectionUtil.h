// Small things that are done to lists.
#pragma once

#include <algorithm>
#include <queue>
#include <vector>

#include "engine/core/Random.h"

namespace solvanta::CollectionUtil {

template <class T>
void AddUnique(std::vector<T>& target, const T& item) {
    // Searches from the front with ==, so the cost grows with the list; an item already present
    // changes nothing.
    if (std::ranges::find(target, item) == target.end()) target.push_back(item);
}

template <class T>
void AddAndCreat(std::vector<T>& target, T item) {
    target.push_back(std::move(item));
}

template <class T>
std::queue<T> ListToQueue(const std::vector<T>& target) {
    // Filled in list order, so the first element is the first to be popped.
    return std::queue<T>(std::deque<T>(target.begin(), target.end()));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    Random::Shared().Shuffle(list);
}

}  // namespace solvanta::CollectionUtil
