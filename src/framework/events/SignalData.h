// A payload for signals that carry a sender and a list of parameters.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace solvanta {

template <class T>
class SignalData {
public:
    std::string type;
    Ref<Object> sender;

    void AddParams(T parameter) { parameters.push_back(std::move(parameter)); }

    const std::vector<T>& GetParams() const {
        if (parameters.empty()) Log::Error("No parameter");
        return parameters;
    }

    void Dispose() { *this = {}; }

private:
    std::vector<T> parameters;
};

// The same for parameters of mixed types.
class ObserverData {
public:
    std::string type;
    Ref<Object> sender;

    void addParams(std::any parameter) { parameters.push_back(std::move(parameter)); }

    const std::vector<std::any>& getParams() const {
        if (parameters.empty()) Log::Error("?????");
        return parameters;
    }

    ObserverData clone() const { return {}; }

private:
    std::vector<std::any> parameters;
};

}  // namespace solvanta
