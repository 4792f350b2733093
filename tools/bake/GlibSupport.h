// Ownership of GLib's objects, and its errors as exceptions.
#pragma once

#include <glib-object.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace solvanta::bake {

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};

template <class T>
using Owned = std::unique_ptr<T, Unref>;

inline void ThrowIfSet(GError* error, const std::string& subject) {
    if (!error) return;
    const std::string message = subject + ": " + error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace solvanta::bake
