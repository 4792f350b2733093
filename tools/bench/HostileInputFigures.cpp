// What hostile input costs the player: the seconds and the memory above the game's own that each refusal
// takes.

#include <fmt/format.h>
#include <malloc.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "bench/Benchmark.h"
#include "bench/ContentHostHttp.h"
#include "bench/VideoWriter.h"
#include "data/CacheFile.h"
#include "data/content/AssetBundle.h"
#include "data/content/ContentLimits.h"
#include "data/levels/GameLevelDataContainer.h"
#include "data/network/NetworkDefines.h"
#include "data/state/DefineValues.h"
#include "drive/ScratchFolder.h"
#include "drive/Screen.h"
#include "drive/lobby/Lobby.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "platform/Archive.h"
#include "platform/DeviceId.h"
#include "platform/Hash.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/WindowSize.h"
#include "platform/Xml.h"
#include "platform/desktop/CurlHttp.h"
#include "standin/server/MemoryHttp.h"
#include "standin/server/Server.h"
#include "standin/server/SocketFront.h"
#include "support/Pictures.h"
#include "support/RawPeer.h"

namespace solvanta::bench {
namespace {

constexpr size_t HostileBytes = 100 << 20;
constexpr uintmax_t HugeLocalFileBytes = uintmax_t{1} << 30;

// A JSON array of ones that takes that many bytes.
std::string Numbers(size_t bytes) {
    std::string text = "[";
    text.reserve(bytes);
    while (text.size() + 2 < bytes) text += "1,";
    return text.append(bytes - text.size() - 1, '1') + "]";
}

// Peak memory is counted afresh from each mark.
class MemoryMark {
public:
    MemoryMark() {
        std::ofstream("/proc/self/clear_refs") << "5";
        start = Read("VmRSS:");
    }

    double PeakMegabytesAbove() const { return static_cast<double>(Read("VmHWM:") - start) / 1024; }

private:
    static long Read(std::string_view field) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(field)) return std::stol(line.substr(field.size()));
        }
        return 0;
    }

    long start = 0;
};

void Measure(std::string_view name, const std::function<void()>& refusal) {
    const MemoryMark memory;
    const Stopwatch time;
    refusal();
    Report(fmt::format("hostile.{}_ms", name), time.Milliseconds(), "ms");
    Report(fmt::format("hostile.{}_mb", name), memory.PeakMegabytesAbove(), "MB");
}

// Sends one reply on loopback, as fast as the client takes it.
class ReplyServer {
public:
    explicit ReplyServer(std::string reply) : reply(std::move(reply)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/api/auth/login";
        thread = std::thread([this] {
            const int client = accept(listener, nullptr, nullptr);
            char request[4096];
            if (read(client, request, sizeof request) > 0)
                send(client, this->reply.data(), this->reply.size(), MSG_NOSIGNAL);
            close(client);
        });
    }

    ~ReplyServer() {
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    std::string url;

private:
    std::string reply;
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

// A reply of numbers through the real transport with the game server's limit, then the parse that would
// follow.
void ReplyOfNumbers(std::string_view name, std::string_view headers) {
    const ReplyServer server("HTTP/1.1 200 OK\r\n" + std::string(headers) + "\r\n" + Numbers(HostileBytes));
    Measure(name, [&] {
        platform::CurlHttp http;
        http.Send({.method = "POST",
                   .url = server.url,
                   .timeoutSeconds = TWGFramework::Network::NetworkDefines::NET_DEFAULT_TIMEOUT,
                   .maxReplyBytes = TWGFramework::Network::NetworkDefines::NET_MAX_REPLY_BYTES},
                  [](const platform::HttpResponse& response) {
                      if (response.failure != platform::HttpFailure::Refused)
                          throw std::runtime_error("accepted");
                      std::ignore = platform::Json::Parse(response.body);
                  });
        http.WaitForReplies();
        http.Poll();
    });
}

// The promotion's icon as a PNG of the size it may have, whose compressed data inflates to a gigabyte more.
void InflatingPicture() {
    constexpr int Side = 500;
    constexpr size_t Inflated = 1 << 30;
    const std::string picture = test::InflatingPng(Side, Side, Inflated);
    Report("hostile.inflating_picture_packed_kb", static_cast<double>(picture.size()) / 1024, "KB");
    Measure("inflating_picture", [&] {
        if (Sprite::Decode(picture, ContentLimits::PromotionIconPicture))
            throw std::runtime_error("accepted");
    });
}

// Sends the piece again and again after the head, until the server answers or the total is sent, and
// expects the status.
void Flood(int port, std::string_view name, const std::string& head, const std::string& piece, size_t total,
           int status) {
    Measure(name, [&] {
        test::RawPeer peer(port);
        peer.Send("POST /api/game/end HTTP/1.1\r\nHost: 127.0.0.1\r\n" + head);
        while (peer.Sent() < total && peer.Send(piece)) {
        }
        if (peer.Status() != status) throw std::runtime_error(fmt::format("not answered {}", status));
    });
}

// A plain request while peers press on the server: its time, and the most memory above the game's own that
// was taken from the mark, made before the peers came, until it was answered.
void PlainRequestBeside(const standin::SocketFront& front, std::string_view name, const MemoryMark& since) {
    constexpr int GiveUpSeconds = 10;
    const Stopwatch time;
    platform::CurlHttp http;
    int status = 0;
    http.Send({.url = front.Address() + "/web/pufflewick-icon.png", .timeoutSeconds = GiveUpSeconds},
              [&](const platform::HttpResponse& response) { status = response.status; });
    http.WaitForReplies();
    http.Poll();
    if (status != 200) throw std::runtime_error(fmt::format("{}: not served", name));
    Report(fmt::format("hostile.{}_ms", name), time.Milliseconds(), "ms");
    Report(fmt::format("hostile.{}_mb", name), since.PeakMegabytesAbove(), "MB");
}

// Peers that each send a byte every half second.
void SlowPeers(const standin::SocketFront& front, std::string_view name, int count) {
    constexpr auto Interval = std::chrono::milliseconds(500);
    const MemoryMark memory;
    std::vector<std::unique_ptr<test::RawPeer>> peers;
    for (int index = 0; index < count; ++index) {
        peers.push_back(std::make_unique<test::RawPeer>(front.Port()));
        peers.back()->Send("GET /web/pufflewick-icon.png HTTP/1.1\r\nX-Slow: ");
    }
    std::atomic<bool> measured = false;
    std::thread dribble([&] {
        for (auto next = std::chrono::steady_clock::now(); !measured; next += Interval) {
            for (const auto& peer : peers) peer->Send("a");
            while (!measured && std::chrono::steady_clock::now() < next + Interval)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    PlainRequestBeside(front, name, memory);
    measured = true;
    dribble.join();
}

// Peers that connect and send nothing. Each takes a descriptor in this process, so the soft limit on them is
// raised as far as the hard one allows.
void IdleConnections(const standin::SocketFront& front) {
    constexpr int Count = 1'000;
    constexpr rlim_t SpareFiles = 256;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < Count + SpareFiles) {
        files.rlim_cur = std::min(files.rlim_max, rlim_t{Count} + SpareFiles);
        setrlimit(RLIMIT_NOFILE, &files);
    }
    const MemoryMark memory;
    std::vector<std::unique_ptr<test::RawPeer>> peers;
    for (int index = 0; index < Count; ++index)
        peers.push_back(std::make_unique<test::RawPeer>(front.Port()));
    PlainRequestBeside(front, "idle_connections_request", memory);
}

// Peers that each send a body one byte short of the largest that the server takes, and then wait.
void HeldBodies(const standin::SocketFront& front) {
    constexpr int Count = 64;
    const std::string head = fmt::format("POST /api/game/end HTTP/1.1\r\nContent-Length: {}\r\n\r\n",
                                         standin::Server::MaxBodyBytes);
    const std::string body(standin::Server::MaxBodyBytes - 1, ' ');
    const MemoryMark memory;
    std::vector<std::unique_ptr<test::RawPeer>> peers;
    for (int index = 0; index < Count; ++index) {
        peers.push_back(std::make_unique<test::RawPeer>(front.Port()));
        if (peers.back()->Send(head)) peers.back()->Send(body);
    }
    PlainRequestBeside(front, "held_bodies_request", memory);
}

// Peers of the stand-in server that the game starts, on its real socket.
void HostilePeers(drive::Driver& driver) {
    constexpr size_t Chunk = 64 << 10;
    constexpr size_t UploadBytes = 300 << 20;
    constexpr int HeaderCount = 200'000;
    constexpr size_t HeaderBytes = 1024;
    const standin::SocketFront front(driver.App().Server());
    Flood(front.Port(), "chunked_upload", "Transfer-Encoding: chunked\r\n\r\n",
          fmt::format("{:x}\r\n{}\r\n", Chunk, std::string(Chunk, ' ')), UploadBytes, 413);
    Flood(front.Port(), "many_headers", "", "X-Filler: " + std::string(HeaderBytes - 12, 'a') + "\r\n",
          HeaderCount * HeaderBytes, 431);
    SlowPeers(front, "slow_peers_request", 16);
    SlowPeers(front, "many_slow_peers_request", 200);
    IdleConnections(front);
    HeldBodies(front);
}

// Files of a gigabyte where the game keeps its own small ones, each meeting the code that reads it at the
// start. Sparse, so that making them costs nothing.
void LocalFiles(const platform::Files& game) {
    const platform::Path folder = game.Temporary() / "hostile-local";
    platform::Files files({game.Shipped(), folder, folder});
    const auto huge = [&](const char* name) {
        const platform::Path path = folder / name;
        files.Write(path, "");
        std::filesystem::resize_file(path, HugeLocalFileBytes);
        return path;
    };

    huge("device_id.txt");
    Measure("device_id_file", [&] {
        platform::Preferences preferences(files);
        if (platform::DeviceId::Recall(files, preferences).id.empty()) throw std::runtime_error("no id");
    });
    huge("window.json");
    Measure("window_file", [&] {
        if (platform::WindowSizeFile(files).Load()) throw std::runtime_error("accepted");
    });
    const platform::Path settings = huge("settings.json");
    Measure("settings_file", [&] {
        try {
            platform::Settings().LoadFile(settings);
        } catch (const platform::SettingsError&) {
            return;
        }
        throw std::runtime_error("accepted");
    });
    files.Remove(folder);
}

// The real content on a loopback host of its own, served as a content host serves it, with files put in place
// of real ones below its content folder. A bundle put in is named in its set's manifest by its hash, as our
// packer names it, so that the game takes it for a new version of the bundle.
class ContentHost {
public:
    using Files = std::map<std::string, std::string>;  // Their bytes by their paths below the content folder.

    explicit ContentHost(const Files& replaced = {}) {
        const platform::Path content = folder.Path() / "content";
        std::filesystem::copy(platform::Folders::Locate(std::nullopt).shipped / "content", content,
                              std::filesystem::copy_options::recursive);
        for (const auto& [path, bytes] : replaced) {
            std::ofstream(content / path, std::ios::binary) << bytes;
            NameInManifest(content / path, bytes);
        }

        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("no pipe for the content host");
        child = fork();
        if (child == 0) Serve(pipe[1]);
        close(pipe[1]);
        std::string told;
        char buffer[4096];
        for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;) told.append(buffer, got);
        close(pipe[0]);
        std::istringstream lines(told);
        for (std::string key, value; std::getline(lines, key, '\t') && std::getline(lines, value);)
            settings[key] = value;
        if (settings.empty()) throw std::runtime_error("the content host did not start");
    }

    ~ContentHost() {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    ContentHost(const ContentHost&) = delete;
    ContentHost& operator=(const ContentHost&) = delete;

    const std::map<std::string, std::string>& Settings() const { return settings; }

private:
    // In a process of its own, so that what the host holds to serve is not counted as the game's: tells the
    // settings that reach it, then serves until it is killed.
    [[noreturn]] void Serve(int told) {
        try {
            platform::SystemClock clock;
            standin::Server server(clock, folder.Path() / "data", folder.Path());
            const standin::SocketFront front(server);
            std::string lines;
            for (const auto& [key, value] : server.SettingsFor(front.Address()))
                lines += key + '\t' + value + '\n';
            std::ignore = write(told, lines.data(), lines.size());
            close(told);
            for (;;) pause();
        } catch (...) {
        }
        _exit(1);
    }

    static void NameInManifest(const platform::Path& bundle, const std::string& bytes) {
        constexpr size_t HashLength = 32;
        const platform::Path manifest = bundle.parent_path() / "Android";
        if (!std::filesystem::exists(manifest)) return;
        platform::Archive entries = *platform::ReadZip(*platform::Files({}).Read(manifest), HostileBytes);
        std::string& lines = entries.at("assetbundlemanifest");
        const std::string name = bundle.filename().string() + " ";
        const size_t line = lines.starts_with(name) ? 0 : lines.find("\n" + name) + 1;
        lines.replace(line + name.size(), HashLength, platform::Sha256Hex(bytes).substr(0, HashLength));
        std::ofstream(manifest, std::ios::binary) << platform::WriteZip(entries);
    }

    drive::ScratchFolder folder;
    std::map<std::string, std::string> settings;
    pid_t child = -1;
};

// A new player's start against the host, up to the prologue drawn on the screen, which shows the story's
// characters from their bundle's atlas, and its screenshot in the temporary folder. Gives the milliseconds
// and the peak of megabytes that it took, and throws unless the game logged the refusal.
std::pair<double, double> StartToThePrologue(const ContentHost& host, std::string_view name,
                                             std::string_view refusal = {}) {
    const platform::Path shot = std::filesystem::temp_directory_path() / fmt::format("solvanta-{}.png", name);
    const drive::ScratchFolder data;
    const MemoryMark memory;
    const Stopwatch time;
    bool refused = refusal.empty();
    {
        drive::Driver game({.dataDir = data.Path(), .settings = host.Settings(), .awaitWrites = false});
        game.Launch();
        Log::Written().Add(
            Always([&](const LogLine& line) { refused |= line.message.find(refusal) != std::string::npos; }));
        std::istringstream script("login\nexpect Balloon\nwait 0.6\nshot " + shot.string());
        game.RunScript(script, "-");
    }
    const std::pair figures(time.Milliseconds(), memory.PeakMegabytesAbove());
    if (!refused) throw std::runtime_error(fmt::format("{} was not refused", name));
    return figures;
}

// What a start with the hostile files put in costs above a plain start against the real content. The first
// game of the process pays for loading what the others share, so neither start is the first.
void MeasureStart(std::string_view name, const ContentHost::Files& hostile, std::string_view refusal) {
    const ContentHost plain;
    StartToThePrologue(plain, "warm-start");
    const auto [plainMs, plainMb] = StartToThePrologue(plain, "plain-start");
    const auto [hostileMs, hostileMb] = StartToThePrologue(ContentHost(hostile), name, refusal);
    Report(fmt::format("hostile.{}_ms", name), hostileMs - plainMs, "ms");
    Report(fmt::format("hostile.{}_mb", name), hostileMb - plainMb, "MB");
}

constexpr char LegacyBundles[] = "cdn/solvanta_life/episode_data/AssetBundleFiles/Real/android/2020_1/";

// The story characters' bundle as the real one, but its first page a PNG of 16384 x 16384 grey pixels of
// one bit, which a decoder would unpack to a gigabyte.
void HugeAtlasPage() {
    constexpr int Side = 16384;
    const std::string name = std::string(LegacyBundles) + "cutscenecharacteratlas";
    const platform::Path real = platform::Folders::Locate(std::nullopt).shipped / "content" / name;
    platform::Archive entries = *platform::ReadZip(*platform::Files({}).Read(real), HostileBytes);
    const test::PngFormat grey{.width = Side, .height = Side, .bitDepth = 1, .colourType = 0};
    entries.at("cutscenecharacteratlas-0-0.png") =
        test::PngOf(grey, std::string(static_cast<size_t>(Side) * (1 + Side / 8), '\0'));
    const std::string bundle = platform::WriteZip(entries);
    Report("hostile.huge_atlas_page_bundle_kb", static_cast<double>(bundle.size()) / 1024, "KB");
    MeasureStart("huge_atlas_page", {{name, bundle}},
                 "The atlas page cutscenecharacteratlas-0-0.png is refused");
}

// The promotion's banner as a progressive JPEG of its real size whose scans, each a pass over every pixel,
// are many, with an empty comment between each two.
void BannerOfManyScans() {
    using namespace std::string_literals;
    constexpr size_t Scans = 48'000;
    const std::string banner = test::ProgressiveJpeg(Scans, "\xff\xfe\0\0"s, {1280, 720});
    Report("hostile.banner_of_many_scans_kb", static_cast<double>(banner.size()) / 1024, "KB");
    MeasureStart("banner_of_many_scans", {{"web/pufflewick-banner.png", banner}},
                 "Refused a picture for the promotion banner: it has more than 100 scans");
}

// Bundles that a content host may serve in place of the story characters' one, each refused for the
// packaged copy: one whose page has no size, one whose XML is millions of empty elements, and one of
// hundreds of thousands of empty entries.
void HostileBundles() {
    constexpr int ElementCount = 7'800'000;
    constexpr int EntryCount = 360'000;
    std::string elements = "<Atlas>";
    for (int element = 0; element < ElementCount; ++element) elements += "<a/>";
    elements += "</Atlas>";
    platform::Archive entries;
    for (int entry = 0; entry < EntryCount; ++entry) entries[std::to_string(entry)] = "";

    const std::pair<const char*, std::string> bundles[] = {
        {"unreadable_bundle",
         platform::WriteZip({{"cutscenecharacteratlas.xml", R"(<Atlas><Page file="p"/></Atlas>)"}})},
        {"dense_xml_bundle", platform::WriteZip({{"cutscenecharacteratlas.xml", elements}})},
        {"many_entries_bundle", platform::WriteZip(entries)},
    };
    for (const auto& [name, bundle] : bundles) {
        Report(fmt::format("hostile.{}_packed_kb", name), static_cast<double>(bundle.size()) / 1024, "KB");
        MeasureStart(name, {{std::string(LegacyBundles) + "cutscenecharacteratlas", bundle}},
                     "The download is no bundle : cutscenecharacteratlas");
    }
}

// The most that an XML text within the budget may cost: the longest, at the densest that is still read.
void DensestXml() {
    constexpr std::string_view Element = "<a/>    ";
    std::string text = "<r>";
    while (text.size() + Element.size() + 4 < platform::MaxXmlBytes) text += Element;
    text += "</r>";
    malloc_trim(0);  // Else the parse may take memory that the game has freed, and seem to cost nothing.
    Measure("densest_xml_read", [&] {
        if (platform::ParseXml(text).children.empty()) throw std::runtime_error("refused");
    });
}

// Whether the sample's log ends with the line.
bool SampleLogged(std::string_view line) {
    for (const Ref<Object>& log : drive::FindOnScreen("Sample/Log")) {
        if (log->Get<Text>()->GetText().ends_with(line)) return true;
    }
    return false;
}

// Drives the game and keeps its longest frame. A tap counts whole, as the frames it takes are not told apart.
class TimedFrames {
public:
    explicit TimedFrames(drive::Driver& driver) : driver(driver) {}

    void Until(const std::function<bool()>& condition, std::string_view what) {
        Stopwatch frame;
        driver.WaitUntil(
            [&] {
                Keep(frame);
                frame = Stopwatch();
                return condition();
            },
            what);
    }

    void Tap(std::string_view name) {
        const Stopwatch tap;
        driver.Tap(name);
        Keep(tap);
    }

    double Longest() const { return longest; }

private:
    void Keep(const Stopwatch& frame) { longest = std::max(longest, frame.Milliseconds()); }

    drive::Driver& driver;
    double longest = 0;
};

// The promotion's sample loads an interstitial video that a content host on loopback serves, and plays it
// as it says: the figures are the game's longest frame meanwhile, and its memory above the sample's own.
void ServedVideo(drive::Driver& driver, std::string_view name, const std::filesystem::path& file,
                 const std::function<void(TimedFrames&)>& play) {
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    Report(fmt::format("hostile.{}_packed_kb", name), static_cast<double>(bytes.size()) / 1024, "KB");
    if (bytes.size() > ContentLimits::MaxVideoBytes) throw std::runtime_error("longer than a download");
    const ReplyServer contentHost(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", bytes.size()) +
                                  bytes);
    const std::string url =
        contentHost.url.substr(0, contentHost.url.find("/api/")) + "/web/" + file.filename().string();

    // The game starts again in the sample, on the same data.
    AppOptions& options = driver.App().Options();
    options.scene = "CrossPromotionSample";
    options.adjustServices = [](platform::Services& services) {
        services.Add<platform::Http, ContentHostHttp>(services.Get<platform::Http>());
    };
    driver.Launch();
    std::istringstream start("tap Sample/Initialize \n expect-text Sample/Log Initialized");
    driver.RunScript(start, "sample");
    const std::string gameServer(standin::MemoryHttp::Address);
    const platform::Json ad =
        platform::Json::Object({{"ad_id", 7},
                                {"placement_type", "interstitial"},
                                {"landing_destination", gameServer + "/web/pufflewick.html"},
                                {"resource_type", "video"},
                                {"resource_url", url}});
    const platform::Json answer =
        platform::Json::Object({{"data", platform::Json::Object({{"interstitial", ad}})}});
    driver.App().Network().Script({.match = "/request", .status = 200, .body = answer.Dump()});

    const MemoryMark memory;
    TimedFrames frames(driver);
    frames.Tap("Interstitial/Load");
    play(frames);
    Report(fmt::format("hostile.{}_frame_ms", name), frames.Longest(), "ms");
    Report(fmt::format("hostile.{}_mb", name), memory.PeakMegabytesAbove(), "MB");
}

// One frame of 16000 x 16000 pixels, refused before they are decoded.
void HugeVideoFrame(drive::Driver& driver, const std::filesystem::path& folder) {
    constexpr int Side = 16000;
    const test::VideoFrame frames[] = {{.png = test::BlackPng(Side, Side)}};
    const std::filesystem::path file = folder / "huge-frame.mov";
    WriteVideo(file, "mov", Side, Side, frames);
    ServedVideo(driver, "huge_video", file, [](TimedFrames& frames) {
        frames.Until([] { return SampleLogged("Interstitial load failed"); }, "the refusal");
    });
}

// 7,000 frames of 1280 x 720 at the first moment, as many as a download takes, and one at the end; played
// until the close button shows.
void VideoFramesAtOneTime(drive::Driver& driver, const std::filesystem::path& folder) {
    constexpr int Count = 7'000;
    constexpr int Width = 1280;
    constexpr int Height = 720;
    constexpr double Seconds = 8;
    const std::string picture = test::GreyPng(Width, Height, 128);
    std::vector<test::VideoFrame> frames(Count, {.png = picture});
    frames.push_back({.png = picture, .seconds = Seconds});
    const std::filesystem::path file = folder / "piled-frames.mkv";
    WriteVideo(file, "matroska", Width, Height, frames);
    ServedVideo(driver, "piled_video", file, [](TimedFrames& frames) {
        frames.Until([] { return SampleLogged("Interstitial loaded"); }, "the load");
        frames.Tap("Interstitial/Show");
        frames.Until([] { return drive::Shows("InterstitialAd/Close"); }, "the end of the video");
    });
}

void HostileVideos(drive::Driver& driver) {
    const drive::ScratchFolder folder;
    HugeVideoFrame(driver, folder.Path());
    VideoFramesAtOneTime(driver, folder.Path());
}

void MeasureHostileInput(drive::Driver& driver) {
    // Games of their own, before this one starts.
    HugeAtlasPage();
    BannerOfManyScans();
    HostileBundles();

    EnterFinishedRoom(driver);
    ReplyOfNumbers("reply_with_length", fmt::format("Content-Length: {}\r\n", HostileBytes));
    ReplyOfNumbers("reply_without_length", "");

    auto& files = Service<platform::Files>();
    files.Write(files.Persistent() / "cacheLevelData.dat", Numbers(HostileBytes));
    Measure("cache_file", [] {
        SavedCopy saved = SavedCopy::None;
        if (LoadDataFromCache<GameLevelDataContainer>(false, "cacheLevelData.dat", saved)
                ->levelDataList.empty())
            throw std::runtime_error("no shipped copy");
    });

    LocalFiles(files);

    const std::string bomb = platform::WriteZip({{"zeros", std::string(200 << 20, 0)}});
    Report("hostile.zip_bomb_packed_kb", static_cast<double>(bomb.size()) / 1024, "KB");
    Measure("zip_bomb", [&] {
        if (AssetBundle::Open("bomb", bomb)) throw std::runtime_error("accepted");
    });

    // The most that a bundle within the limits may cost: one of incompressible bytes, which the real ones are
    // close to.
    std::string noise(ContentLimits::MaxUnpackedBundleBytes - 1024, 0);
    std::generate(noise.begin(), noise.end(), std::mt19937());
    const std::string largest = platform::WriteZip({{"noise", noise}});
    Measure("largest_bundle_read", [&] {
        if (!AssetBundle::Open("largest", largest)) throw std::runtime_error("refused");
    });

    // The most that a text within the limits may cost: the densest one still read.
    const std::string dense = [] {
        std::string text = "[1";
        while (text.size() < TWGFramework::Network::NetworkDefines::NET_MAX_REPLY_BYTES - 8) text += ",    1";
        return text + "]";
    }();
    Measure("densest_reply_read", [&] {
        if (!platform::Json::Parse(dense)) throw std::runtime_error("refused");
    });

    DensestXml();
    InflatingPicture();
    HostilePeers(driver);
    HostileVideos(driver);
}

const Benchmark figures[] = {
    {"hostile-input", MeasureHostileInput},
};

}  // namespace
}  // namespace solvanta::bench
