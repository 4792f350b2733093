// Runs libcurl's transfers on a thread of its own, so that a request is written as soon as its connection is
// open and a reply is read as it comes, however long the main thread's frames take. Its handles never leave
// that thread: requests go in and outcomes come out through a small locked queue.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Http.h"

namespace solvanta::platform {

class CurlTransfers {
public:
    using Id = uint64_t;

    // How much of a reply has come, written by the thread and read by whoever asks.
    struct Meter {
        std::atomic<uint64_t> received = 0;
        std::atomic<int64_t> length = -1;  // Below 0 while the reply has not said.
        std::atomic<bool> done = false;

        float Progress() const;
    };

    struct Outcome {
        Id id;
        HttpResponse response;
    };

    explicit CurlTransfers(std::string certificateFile);
    // Gives up on the transfers still under way, and returns once the thread has let go of them.
    ~CurlTransfers();
    CurlTransfers(const CurlTransfers&) = delete;
    CurlTransfers& operator=(const CurlTransfers&) = delete;

    void Start(Id id, HttpRequest request, std::shared_ptr<Meter> meter);
    // An outcome that has already come is still handed out; the caller knows it no longer wants it.
    void Cancel(Id id);

    // The outcomes that have come since the last call.
    std::vector<Outcome> TakeOutcomes();
    // Returns once every transfer started has its outcome or is cancelled.
    void AwaitAll();

private:
    class Transfer;
    struct Order {
        Id id;
        HttpRequest request;  // Of a start.
        std::shared_ptr<Meter> meter;
        bool cancel = false;
    };

    void Place(Order order);
    void Run();
    void Carry(std::vector<Order>& taken);
    void Collect();
    void Publish();

    const std::string certificateFile;
    void* const multi;
    std::mutex mutex;
    std::condition_variable settled;
    std::vector<Order> orders;
    std::vector<Outcome> outcomes;
    size_t unsettled = 0;  // Started and neither come out nor cancelled.
    bool stopping = false;

    // The thread's own.
    std::map<Id, std::unique_ptr<Transfer>> running;
    std::vector<Outcome> came;
    size_t cancelled = 0;

    std::thread thread;  // Last, so that it starts once the rest is in place.
};

}  // namespace solvanta::platform
