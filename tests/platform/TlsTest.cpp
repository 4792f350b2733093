/*
 * Runs a small HTTPS server on loopback inside the test and calls it through CurlHttp, to check
 * which certificates, hosts and schemes are accepted. The server writes its certificate to a file,
 * and a client trusts it only when given that file. Get makes one request and returns its result,
 * checking on the way that the completion waits for Poll.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/desktop/CurlHttp.h"
#include "support/Folders.h"

namespace solvanta::platform {
namespace {

// Ties a C library's pointer to the function that frees it. The function is named by the caller
// and the pointer's type is deduced, as in Own<SSL_free>(SSL_new(context)).
template <auto Free, class T>
auto Own(T* pointer) {
    return std::unique_ptr<T, decltype(Free)>(pointer, Free);
}

// Answers over TLS on loopback, with a certificate for "localhost" that it has signed itself.
class SelfSignedServer {
public:
    explicit SelfSignedServer(const std::filesystem::path& certificateFile) {
        MakeCertificate(certificateFile);
        // The port is left at zero, so the system picks a free one, and getsockname reads it back
        // below.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        // Started last, when the socket already listens: a client that connects before the thread
        // runs waits in the queue.
        thread = std::thread([this] { Serve(); });
    }

    ~SelfSignedServer() {
        // Shutting the socket down makes the waiting accept fail, which ends Serve. The socket and
        // the context are released after the join, since the thread uses both until then.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
        SSL_CTX_free(context);
    }

    int port = 0;

private:
    void MakeCertificate(const std::filesystem::path& file) {
        const auto key = Own<EVP_PKEY_free>(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
        const auto certificate = Own<X509_free>(X509_new());
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        // Issuer and subject are the same name and the key signs its own certificate, which makes
        // it self-signed.
        X509_set_issuer_name(certificate.get(), name);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_sign(certificate.get(), key.get(), EVP_sha256());

        // The context takes references of its own, so the local owners may free theirs on return.
        SSL_CTX_use_certificate(context, certificate.get());
        SSL_CTX_use_PrivateKey(context, key.get());
        PEM_write_bio_X509(Own<BIO_free>(BIO_new_file(file.c_str(), "w")).get(), certificate.get());
    }

    void Serve() {
        sigset_t brokenPipe{};  // A client that refuses the certificate hangs up in mid-handshake.
        sigaddset(&brokenPipe, SIGPIPE);
        // Blocked in this thread alone. Writing to a closed connection then returns an error
        // instead of ending the process.
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

        constexpr std::string_view Reply =
            "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi";
        // Serves one client at a time. The session is freed at the end of the body, before the
        // loop's step closes its socket.
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            const auto session = Own<SSL_free>(SSL_new(context));
            SSL_set_fd(session.get(), client);
            char request[4096];
            if (SSL_accept(session.get()) == 1 && SSL_read(session.get(), request, sizeof request) > 0) {
                SSL_write(session.get(), Reply.data(), Reply.size());
            }
        }
    }

    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

HttpResponse Get(const std::string& url, const std::string& certificateFile = "") {
    CurlHttp http({.certificateFile = certificateFile});
    // The seeded error shows whether the completion has run: it must still be there after
    // WaitForReplies and is replaced in Poll.
    HttpResponse result{.error = "no completion"};
    http.Send({.url = url}, [&](const HttpResponse& response) { result = response; });
    http.WaitForReplies();
    EXPECT_EQ(result.error, "no completion") << "completions run from Poll only";
    http.Poll();
    return result;
}

TEST(Tls, OnlyATrustedCertificateForTheRightHostIsAccepted) {
    const test::TempFolder folder;
    const std::string certificate = folder.Path() / "certificate.pem";
    const SelfSignedServer server(certificate);
    const std::string port = std::to_string(server.port);

    EXPECT_EQ(Get("https://localhost:" + port, certificate).body, "hi");
    EXPECT_EQ(Get("https://localhost:" + port).failure, HttpFailure::Refused);
    EXPECT_EQ(Get("https://127.0.0.1:" + port, certificate).failure, HttpFailure::Refused);
}

TEST(Tls, NothingButLoopbackIsReachedWithoutIt) {
    // Unencrypted http to another host, a local file, and ftp even on loopback. Expecting Refused
    // tells these from a mere failure to connect.
    for (const char* url : {"http://example.invalid/", "file:///etc/hostname", "ftp://127.0.0.1/"}) {
        EXPECT_EQ(Get(url).failure, HttpFailure::Refused) << url;
    }
}

}  // namespace
}  // namespace solvanta::platform
