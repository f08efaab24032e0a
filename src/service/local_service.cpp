// All use of Beast stays in this file, because every file that includes it is slow to compile.
#include "service/local_service.h"

#include <fmt/core.h>

#include <malloc.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <deque>
#include <future>
#include <thread>

#include "service/backend.h"
#include "service/gateway_session.h"
#include "service/web_pages.h"

namespace qb::service {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kTickInterval{500};
constexpr std::size_t kMaxConnections = 512;
// A client that has this many replies unread is not reading them.
constexpr std::size_t kMaxUnsentFrames = 64;
// A buffer that a large message grew is given back, so that idle connections hold little memory.
constexpr std::size_t kKeptBufferBytes = 16 << 10;

Endpoint PublicEndpoint(const ServiceOptions& options, const tcp::endpoint& local) {
    if (!options.publicAddress.empty()) return {options.publicAddress, local.port()};
    const std::string address = local.address().to_string();
    return {local.address().is_v6() ? "[" + address + "]" : address, local.port()};
}

// The paths that clients open the gateways on: the address mode's, and the domain mode's two.
bool IsGatewayPath(std::string_view target) {
    return target == "/" || target == "/logingate" || target == "/gate";
}

// One HTTP request, which either gets a page or turns the connection into a gateway session.
// It lives as long as one of its operations is pending; a read always is, until it ends.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Backend& backend, tcp::socket socket, Endpoint self, std::string peer)
        : backend(backend),
          stream(std::move(socket)),
          self(std::move(self)),
          peer(std::move(peer)),
          opened(Clock::now()),
          deadline(NextStepDeadline()) {}

    void Start() {
        stream.next_layer().expires_at(deadline);
        http::async_read(stream.next_layer(), buffer, request, Then(&Connection::OnRequest));
    }

    void CheckNewDay() {
        if (session) session->CheckNewDay();
    }

    // Pings, or replies that are never read, do not put the deadline off: only requests do, and before the
    // client plays, only the steps of its login.
    void CheckDeadline() {
        if (Clock::now() >= deadline) Drop();
    }

    void Drop() { stream.next_layer().close(); }

private:
    // A completion handler that goes on with `step`, or ends the connection on an error.
    struct Continuation {
        std::shared_ptr<Connection> connection;
        void (Connection::*step)();

        void operator()(beast::error_code error, std::size_t = 0) const {
            if (error) return connection->Drop();
            (*connection.*step)();
        }
    };

    Continuation Then(void (Connection::*step)()) { return {shared_from_this(), step}; }

    void OnRequest() {
        if (!websocket::is_upgrade(request)) return SendPage();
        if (!IsGatewayPath(request.target())) {
            backend.peerLog.Write("refused a WebSocket upgrade on a path that is not a gateway's");
            response.result(http::status::not_found);
            return SendResponse();
        }

        stream.next_layer().expires_never();
        stream.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        stream.binary(true);
        session.emplace(backend, self, peer, [this](std::string frame) { Send(std::move(frame)); });
        stream.read_message_max(session->MaxFrameBytes());
        stream.async_accept(request, Then(&Connection::OnAccepted));
    }

    void SendPage() {
        const auto page = FindWebPage(request.target(), self, backend.options.calendar());
        if (request.method() != http::verb::get) {
            response.result(http::status::method_not_allowed);
        } else if (!page) {
            response.result(http::status::not_found);
        } else {
            response.set(http::field::content_type, page->contentType);
            response.body() = page->body;
        }
        SendResponse();
    }

    void SendResponse() {
        response.keep_alive(false);
        response.prepare_payload();
        http::async_write(stream.next_layer(), response, Then(&Connection::Drop));
    }

    // The upgrade was the first step.
    void OnAccepted() {
        deadline = NextStepDeadline();
        buffer = beast::flat_buffer();
        Read();
    }

    void Read() { stream.async_read(buffer, Then(&Connection::OnMessage)); }

    void OnMessage() {
        const bool isStep = stream.got_binary() &&
                            session->Receive({static_cast<const char*>(buffer.data().data()), buffer.size()});
        if (session->IsPlaying()) {
            deadline = Clock::now() + backend.options.silenceDeadline;
        } else if (isStep) {
            deadline = NextStepDeadline();
        }
        stream.read_message_max(session->MaxFrameBytes());
        buffer.clear();
        if (buffer.capacity() > kKeptBufferBytes) buffer = beast::flat_buffer();
        Read();
    }

    void Send(std::string frame) {
        if (outbox.size() >= kMaxUnsentFrames) {
            backend.peerLog.Write(fmt::format("closed the connection of {}: it reads no replies", peer));
            return Drop();
        }
        outbox.push_back(std::move(frame));
        if (outbox.size() == 1) WriteOldest();
    }

    void WriteOldest() { stream.async_write(asio::buffer(outbox.front()), Then(&Connection::OnWritten)); }

    void OnWritten() {
        outbox.pop_front();
        if (!outbox.empty()) WriteOldest();
    }

    Clock::time_point NextStepDeadline() const {
        return std::min(Clock::now() + backend.options.loginStepDeadline,
                        opened + backend.options.loginDeadline);
    }

    Backend& backend;
    websocket::stream<beast::tcp_stream, /*deflateSupported=*/false> stream;
    Endpoint self;
    std::string peer;
    Clock::time_point opened;
    Clock::time_point deadline;
    beast::flat_buffer buffer;
    http::request<http::empty_body> request;
    http::response<http::string_body> response;
    std::optional<GatewaySession> session;
    std::deque<std::string> outbox;
};

}  // namespace

class LocalService::Server {
public:
    explicit Server(ServiceOptions options)
        : backend(std::move(options)),
          acceptor(io, {asio::ip::make_address(backend.options.listenAddress),
                        static_cast<asio::ip::port_type>(backend.options.port)}),
          address(PublicEndpoint(backend.options, acceptor.local_endpoint())) {
        Tick();
        thread = std::thread([this] { io.run(); });
    }

    ~Server() {
        io.stop();
        thread.join();
        // A report that a quitting client sent at the last moment still gets stored.
        io.restart();
        try {
            io.poll();
        } catch (const std::exception& error) {
            backend.options.log(std::string("The last requests failed: ") + error.what());
        }
    }

    const Endpoint& Address() const { return address; }

    void DropConnections() {
        std::promise<void> dropped;
        asio::post(io, [&] {
            ForEachConnection(&Connection::Drop);
            dropped.set_value();
        });
        dropped.get_future().wait();
    }

private:
    // After a failure, such as running out of descriptors, the next tick tries again.
    void Accept() {
        isAccepting = true;
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            isAccepting = false;
            if (error) return backend.peerLog.Write(fmt::format("cannot accept: {}", error.message()));
            Open(std::move(socket));
            Accept();
        });
    }

    void Open(tcp::socket socket) {
        std::erase_if(connections, [](const auto& connection) { return connection.expired(); });
        beast::error_code error;
        const tcp::endpoint local = socket.local_endpoint(error);
        const tcp::endpoint remote = socket.remote_endpoint(error);
        if (error || connections.size() >= kMaxConnections) return;

        socket.set_option(tcp::no_delay(true), error);
        const auto connection = std::make_shared<Connection>(
            backend, std::move(socket), PublicEndpoint(backend.options, local), remote.address().to_string());
        connections.push_back(connection);
        connection->Start();
    }

    void Tick() {
        if (!isAccepting) Accept();
        ForEachConnection(&Connection::CheckNewDay);
        ForEachConnection(&Connection::CheckDeadline);
        GiveBackMemory();
        timer.expires_after(kTickInterval);
        timer.async_wait([this](beast::error_code error) {
            if (!error) Tick();
        });
    }

    // The allocator keeps what closed connections freed, unless asked for it once they are gone.
    void GiveBackMemory() {
        const std::size_t before = connections.size();
        std::erase_if(connections, [](const auto& connection) { return connection.expired(); });
        if (connections.size() < before) malloc_trim(0);
    }

    void ForEachConnection(void (Connection::*operation)()) {
        for (const auto& entry : connections) {
            if (const auto connection = entry.lock()) (*connection.*operation)();
        }
    }

    Backend backend;  // before `io`, whose pending handlers own the connections that use it
    asio::io_context io{1};
    tcp::acceptor acceptor;
    asio::steady_timer timer{io};
    Endpoint address;
    std::vector<std::weak_ptr<Connection>> connections;
    bool isAccepting = false;
    std::thread thread;
};

LocalService::LocalService(ServiceOptions options) : server(std::make_unique<Server>(std::move(options))) {}

LocalService::~LocalService() = default;

const Endpoint& LocalService::Address() const {
    return server->Address();
}

std::string LocalService::Url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", Address().host, Address().port, path);
}

void LocalService::DropConnections() {
    server->DropConnections();
}

}  // namespace qb::service
