// Queries over a sequence that answer with a default value where the standard algorithms answer with an end.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>

namespace solvanta::LinqEx {

namespace detail {

// The selector's result without reference or const, so that it can be stored and
// default-constructed.
template <class Range, class Selector>
using Selected =
    std::remove_cvref_t<std::invoke_result_t<Selector, const std::ranges::range_value_t<Range>&>>;

// The queries create this predicate with "= {}", which works only while the lambda captures
// nothing.
inline constexpr auto Everything = [](const auto&) { return true; };

// The first of equally good values wins.
template <class Range, class Selector, class Better>
auto Best(const Range& source, Selector selector, Better better) {
    // Being empty at first, it keeps the default value out of the contest: the maximum of -3 and
    // -5 is -3, not 0.
    std::optional<Selected<Range, Selector>> best;
    for (const auto& element : source) {
        auto value = std::invoke(selector, element);
        if (!best || better(value, *best)) best = std::move(value);
    }
    // An empty sequence gives the default value, so a caller cannot tell it from a real result of,
    // say, 0.
    return best.value_or(Selected<Range, Selector>{});
}

}  // namespace detail

template <class Range, class Predicate>
bool Any(const Range& source, Predicate predicate) {
    return std::ranges::any_of(source, predicate);
}

template <class Range, class Predicate = decltype(detail::Everything)>
std::ranges::range_value_t<Range> FirstOrDefault(const Range& source, Predicate predicate = {}) {
    const auto found = std::ranges::find_if(source, predicate);
    // Returns a copy of the element, or a value-initialized one, such as 0 or a null pointer, when
    // nothing matches.
    return found == std::ranges::end(source) ? std::ranges::range_value_t<Range>{} : *found;
}

template <class Range, class Predicate>
auto GetAny(const Range& source, Predicate predicate) {
    return FirstOrDefault(source, predicate);
}

template <class Range, class Predicate = decltype(detail::Everything)>
std::ranges::range_value_t<Range> LastOrDefault(const Range& source, Predicate predicate = {}) {
    // Walks the whole sequence forwards and copies each match over the one before, so it needs no
    // backward iteration.
    std::ranges::range_value_t<Range> last{};
    for (const auto& element : source) {
        if (std::invoke(predicate, element)) last = element;
    }
    return last;
}

template <class Range, class Selector>
auto Max(const Range& source, Selector selector) {
    return detail::Best(source, selector, std::greater{});
}

template <class Range, class Selector>
auto Min(const Range& source, Selector selector) {
    return detail::Best(source, selector, std::less{});
}

template <class Range, class Selector>
auto Sum(const Range& source, Selector selector) {
    // Adds in the selector's own type, so the sum of an int selector must itself fit in an int.
    detail::Selected<Range, Selector> sum{};
    for (const auto& element : source) sum += std::invoke(selector, element);
    return sum;
}

// Not a number for an empty sequence.
template <class Range, class Selector>
requires std::floating_point<detail::Selected<Range, Selector>>
auto Average(const Range& source, Selector selector) {
    // The source is gone through for the sum and then measured, so it must allow a second pass.
    // The constraint keeps out whole-number selectors, whose division would drop the fraction and
    // fail on an empty sequence.
    return Sum(source, selector) /
           static_cast<detail::Selected<Range, Selector>>(std::ranges::distance(source));
}

}  // namespace solvanta::LinqEx
