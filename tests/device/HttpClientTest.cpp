/*
 * Drives the HTTP client against servers on the local machine, both quiet and answering ones, and
 * one that speaks TLS. The tests call Poll on the client and Deliver on its mailbox in turn, as a
 * frame loop would, until the callbacks have filled in the answers. They cover what is sent, how
 * failures look, the limits on time and number of requests, and the check of certificates.
 */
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

// Turns the callback into a return value: it polls and delivers until the callback has set the
// answer. It has no time limit of its own, so it relies on every request being answered.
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
        // The shell prints the process number of the background timeout command, which passes a
        // SIGTERM on to openssl. The 60 seconds end the server even if the destructor does not
        // run.
        process = std::stoi(
            OutputOf("cd " + folder.Path() +
                     " && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test -days 2"
                     " -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem 2>/dev/null"
                     " && { timeout 60 openssl s_server -www -accept 127.0.0.1:0 -key key.pem -cert cert.pem >log 2>&1 "
                     "& echo $!; }"));
        // Port 0 lets the system choose a free port, so the number has to be read from the
        // server's log, for up to 3000 times 10 ms. If it does not appear, port stays empty.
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
    // The s suffix keeps the zero byte inside the text, so the test notices a body cut at its
    // first zero.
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
    // The temporary server is gone at the end of this statement and leaves an address without a
    // server.
    const std::string dead = LoopbackServer().Address();

    // No address, a server that is gone, a scheme other than HTTP, a body of 5 MiB, and a server
    // that stays silent beyond 50 ms.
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
    // The callback fails the test if it runs. At the end the client is destroyed before the
    // mailbox, with this request still open.
    client.Send({server.Address()}, [](const HttpResponse&) { ADD_FAILURE(); });
    // The request has the standard time of half a minute, which a call that waited for its answer would take.
    while (server.Requests().empty())
        client.Poll();
    client.Poll();
    mailbox.Deliver();
}

TEST(HttpClient, EveryRequestEndsInItsTimeAndOnlyAFewAreUnderWay)
{
    LoopbackServer server;
    server.StayQuiet();
    Mailbox mailbox;
    std::vector<HttpResponse> answers;
    const auto sendTo = [&](HttpClient& client, int count) {
        answers.clear();
        for (int request = 0; request < count; ++request)
            client.Send({server.Address()}, [&](const HttpResponse& response) { answers.push_back(response); });
    };
    // Polls at least once, for so long, or less once every answer is in.
    const auto pollFor = [&](HttpClient& client, std::chrono::milliseconds time, size_t answerCount = 0) {
        const auto end = std::chrono::steady_clock::now() + time;
        do {
            client.Poll();
            mailbox.Deliver();
            std::this_thread::sleep_for(1ms);
        } while (std::chrono::steady_clock::now() < end && (answerCount == 0 || answers.size() < answerCount));
    };

    HttpClient client(mailbox, "", {.standardTimeoutMs = 1000, .mostUnderWay = 3, .mostWaiting = 4});
    const auto start = std::chrono::steady_clock::now();
    sendTo(client, 9);
    pollFor(client, 1ms);
    // Of 9 requests 3 are under way and 4 wait, so the other 2 are answered at once.
    EXPECT_EQ(answers.size(), 2) << "those beyond the waiting ones";
    pollFor(client, 500ms);
    EXPECT_EQ(server.Requests().size(), 3);
    pollFor(client, 10s, 9);
    // Seven requests, three at a time, would take three rounds of 1000 ms if each had its full
    // time after waiting. Less than 3 s means that waiting counts towards a request's time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    ASSERT_EQ(answers.size(), 9);
    for (const HttpResponse& response : answers) {
        EXPECT_EQ(response.status, 0);
        EXPECT_NE(response.error, "");
    }

    server.Answer(200, "ok");
    // One under way and three waiting just hold the four requests, so none is turned away.
    HttpClient oneAtATime(mailbox, "", {.mostUnderWay = 1, .mostWaiting = 3});
    sendTo(oneAtATime, 4);
    pollFor(oneAtATime, 10s, 4);
    ASSERT_EQ(answers.size(), 4);
    for (const HttpResponse& response : answers)
        EXPECT_EQ(response.body, "ok");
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
