/*
 * Makes HTTP calls to a server on this machine and checks the responses. Each test gives the
 * server a function that answers a request, and Send turns a call, which has to be polled, into a
 * plain wait for its response.
 */
#include "engine/net/http.h"

#include "support/loopback_server.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace std::string_literals;
using namespace testing;

namespace {

// Nothing here ends the wait early, so a call that never finished would hang the test.
HttpResponse Send(HttpRequest request) {
    HttpCall call(std::move(request));
    while (!call.IsDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return call.Response();
}

TEST(Http, CarriesHeadersAndBinaryBodiesBothWays) {
    // The s suffix keeps the zero byte: a plain literal turned into a string would end after the
    // a.
    const LoopbackServer server([](const auto&) { return LoopbackServer::Reply(200, "a\0b"s, "ETag: 7\r\n"); });
    const HttpResponse response = Send({server.Url("/x"), "POST", {{"Content-Type", "application/json"}}, "c\0d"s});

    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.body, "a\0b"s);
    EXPECT_EQ(response.Header("etag"), "7");
    EXPECT_THAT(server.Requests(), ElementsAre(AllOf(StartsWith("POST /x "),
                                                     HasSubstr("Content-Type: application/json"), EndsWith("c\0d"s))));
}

TEST(Http, ReportsErrorsAndNeverReadsLocalFiles) {
    const LoopbackServer server([](const std::string& request) {
        if (request.starts_with("GET /redirect"))
            return LoopbackServer::Reply(302, "", "Location: file:///etc/passwd\r\n");
        return request.starts_with("GET /missing") ? LoopbackServer::Reply(404) : "";
    });
    for (const std::string& url :
         {server.Url("/missing"), server.Url("/redirect"), server.Url("/hangs-up"), "file:///etc/passwd"s, ""s}) {
        const HttpResponse response = Send({url});
        EXPECT_FALSE(response.Succeeded()) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST(Http, AnAbandonedCallDisturbsNoOther) {
    const LoopbackServer server([](const auto&) { return LoopbackServer::Reply(304); });
    // The temporary call goes at the end of this statement, whether or not its answer has come.
    HttpCall({server.Url()}).IsDone();
    const HttpResponse response = Send({server.Url()});
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.status, 304);
}

} // namespace
