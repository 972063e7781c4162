#include "device/HttpClient.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "device/Mailbox.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/LoopbackServer.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

using namespace std::literals;
using testing::HasSubstr;

namespace {

HttpResponse Exchange(HttpRequest request, const std::string& authorityFile = "")
{
    Mailbox mailbox;
    HttpClient client(mailbox, authorityFile);
    std::optional<HttpResponse> answer;
    client.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
    while (!answer) {
        client.Poll();
        mailbox.Deliver();
        std::this_thread::sleep_for(1ms);
    }
    return *answer;
}

// The openssl command as an HTTPS server, with a certificate for 127.0.0.1 that it has signed itself.
class TlsServer {
public:
    TlsServer()
    {
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        process = std::stoi(
            OutputOf("cd " + folder.Path() +
                     " && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test -days 2"
                     " -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem 2>/dev/null"
                     " && { timeout 60 openssl s_server -www -accept 127.0.0.1:0 -key key.pem -cert cert.pem >log 2>&1 "
                     "& echo $!; }"));
        for (int tries = 0; port.empty() && tries < 3000; ++tries) {
            std::this_thread::sleep_for(10ms);
            for (const std::string& word : SplitWords(Files::Read(folder / "log").value_or("")))
                port = word.starts_with("127.0.0.1:") ? Split(word, ':').back() : port;
        }
    }
    ~TlsServer() { kill(process, SIGTERM); }

    TempFolder folder;
    std::string port;

private:
    pid_t process;
};

TEST(HttpClient, PostsAndHandsOverTheAnswerWhateverItsStatus)
{
    LoopbackServer server;
    server.Answer(503, "busy");
    const HttpResponse response = Exchange({server.Address() + "/path", "a\0中"s, "application/json"});
    EXPECT_EQ(response.status, 503);
    EXPECT_EQ(response.body, "busy");

    const LoopbackServer::Request request = server.Requests().at(0);
    EXPECT_EQ(request.method + request.target, "POST/path");
    EXPECT_THAT(request.headers, HasSubstr("Content-Type: application/json\r\n"));
    EXPECT_EQ(request.body, "a\0中"s);
}

TEST(HttpClient, AnswersEveryFailure)
{
    LoopbackServer quiet;
    quiet.StayQuiet();
    LoopbackServer flood;
    flood.Answer(200, std::string(5 << 20, 'x'));
    const std::string dead = LoopbackServer().Address();

    for (const HttpRequest& request : std::vector<HttpRequest>{
             {""}, {dead}, {"file:///etc/passwd"}, {flood.Address()}, {.url = quiet.Address(), .timeoutMs = 50}}) {
        const HttpResponse response = Exchange(request);
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_EQ(response.body, "");
        EXPECT_NE(response.error, "");
    }
}

TEST(HttpClient, WaitsForNoServerInAFrameOrAtExit)
{
    LoopbackServer server;
    server.StayQuiet();
    Mailbox mailbox;
    HttpClient client(mailbox);
    client.Send({server.Address()}, [](const HttpResponse&) { ADD_FAILURE(); });
    // The request has no timeout, so a call that waited for its answer would never return.
    while (server.Requests().empty())
        client.Poll();
    client.Poll();
    mailbox.Deliver();
}

TEST(HttpClient, VerifiesTheCertificateAndItsName)
{
    const TlsServer server;
    const std::string trusted = server.folder / "cert.pem";
    EXPECT_TRUE(Exchange({"https://127.0.0.1:" + server.port}, trusted).IsOk());
    EXPECT_THAT(Exchange({"https://127.0.0.1:" + server.port}).error, HasSubstr("certificate"));
    EXPECT_THAT(Exchange({"https://localhost:" + server.port}, trusted).error, HasSubstr("certificate"));
}

} // namespace
