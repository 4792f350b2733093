// One class for each kind of request. An object serves one request, which keeps it alive until the answer.
#pragma once

#include <memory>

#include "crosspromo/sdk/network/RequestData.h"
#include "crosspromo/sdk/network/ResultData.h"
#include "crosspromo/sdk/network/ServerNetwork.h"

namespace solvanta::Halvex::CrossPromotion::Network::Protocols {

using ErrorCallback = Action<AdErrorType, const std::string&>;

// shared_from_this works only on an object that a shared_ptr already owns, so create these with
// std::make_shared, not on the stack or in a unique_ptr.
class INetworkProtocol : public std::enable_shared_from_this<INetworkProtocol> {
public:
    virtual ~INetworkProtocol() = default;

    void Send();
    bool IsSending() const { return sending; }

protected:
    using Method = decltype(&ServerNetwork::GetRequest);

    // GetRequest, GetCreative, PutRequest and PostRequest share one signature, so any of the four
    // can be passed as method. A change to one signature must be made to all of them.
    INetworkProtocol(std::string name, Method method, std::string url, platform::Json parameters, int timeOut,
                     ErrorCallback failed);

    virtual void OnSuccess(const std::string& body) = 0;
    virtual void OnError(const std::string& error, const std::string& message);

    // Nothing, once the failure has been reported, for a body that is empty or does not parse.
    template <class Result>
    std::optional<Result> ReadAnswer(const std::string& body, Result (*parse)(const std::string&));

    const std::string name;
    const ErrorCallback failed;

private:
    // A plain function pointer: which HTTP call is made is a value given at construction, not
    // something a derived class overrides.
    Method method;
    std::string url;
    platform::Json parameters;
    int timeOut;
    bool sending = false;
};

// Its callback takes what SessionResultData::Parse returns, so that function fits ReadAnswer with
// AdPlacementRatio as the Result.
class SessionProtocol final : public INetworkProtocol {
public:
    using RequestData = BaseRequestData;
    using Callback = Action<const AdPlacementRatio&>;

    SessionProtocol(const std::string& url, const RequestData& data, int timeOut, Callback succeeded,
                    ErrorCallback failed);

private:
    void OnSuccess(const std::string& body) override;

    Callback succeeded;
};

// RequestResultData::Parse can yield a table with no ads in it, so a receiver must look a format
// up before using it.
class RequestProtocol final : public INetworkProtocol {
public:
    using RequestData = AdRequestData;
    using Callback = Action<const AdTable&>;

    RequestProtocol(const std::string& url, const RequestData& data, int timeOut, Callback succeeded,
                    ErrorCallback failed);

private:
    void OnSuccess(const std::string& body) override;

    Callback succeeded;
};

// The file appears only when all of a successful answer has come.
class DownloadProtocol final : public INetworkProtocol {
public:
    DownloadProtocol(const std::string& url, std::string fileNameWithPath, int timeOut, Action<> succeeded,
                     ErrorCallback failed);

private:
    void OnSuccess(const std::string& body) override;
    // Passes on the error alone, with an empty text in place of the second argument, so no part of
    // a reply meant for a file travels on as a message.
    void OnError(const std::string& error, const std::string&) override {
        INetworkProtocol::OnError(error, "");
    }

    std::string path;
    Action<> succeeded;
};

// Its outcome is only logged.
class AnalyticsProtocol final : public INetworkProtocol {
public:
    using RequestData = AnalyticsRequestData;

    // Takes no callbacks, unlike the other kinds, so a caller cannot learn from it whether the
    // event arrived.
    AnalyticsProtocol(const std::string& url, const std::string& logType,
                      const std::optional<RequestData>& data, int timeOut);

private:
    void OnSuccess(const std::string& body) override;
    // Overridden because the constructor is given no failure callback that the base could report
    // to.
    void OnError(const std::string& error, const std::string& message) override;
};

}  // namespace solvanta::Halvex::CrossPromotion::Network::Protocols
