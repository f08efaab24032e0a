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
#include <set>
#include <thread>

#include "service/backend.h"
#include "service/gateway_session.h"
#include "service/library_log.h"
#include "service/peer_slots.h"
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
// Each reply held for a client also costs its place in the queue.
constexpr std::size_t kBytesPerUnsentFrame = 64;
// A playing client's message above its size is read in pieces and dropped, so that it gets its error reply;
// beyond the largest that the game takes itself it is closed.
constexpr std::size_t kReadPieceBytes = 16 << 10;
constexpr std::size_t kMaxMessageBytes = 4 << 20;
constexpr std::size_t kIdBytes = 2;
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
    // A connection from a trusted front takes its peer's slot once the request has named the peer; any other
    // has taken it already.
    Connection(Backend& backend, tcp::socket socket, Endpoint self, std::string peer, bool isFromFront)
        : backend(backend),
          stream(std::move(socket)),
          self(std::move(self)),
          peer(std::move(peer)),
          holdsSlot(!isFromFront),
          opened(Clock::now()),
          deadline(NextStepDeadline()) {}

    ~Connection() {
        if (holdsSlot) backend.slots.GiveBack(peer);
    }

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
        if (!holdsSlot && !TakeForwardedSlot()) {
            response.result(http::status::service_unavailable);
            return SendResponse();
        }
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

    bool TakeForwardedSlot() {
        const std::string forwarded = ForwardedAddress(request["X-Forwarded-For"]);
        if (!forwarded.empty()) peer = forwarded;
        holdsSlot = backend.slots.Take(peer);
        if (!holdsSlot) {
            backend.peerLog.Write(
                fmt::format("refused a connection from {} through a front: it holds {} already", peer,
                            backend.options.connectionsPerAddress));
        }
        return holdsSlot;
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

    // Before login a message above the session's size closes the connection at its header. A playing client's
    // is read on and dropped instead, keeping only its id, so that the client hears why it was refused.
    void Read() {
        stream.read_message_max(session->IsPlaying() ? kMaxMessageBytes : session->MaxFrameBytes());
        stream.async_read_some(buffer, kReadPieceBytes,
                               [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                                   if (error) return self->Drop();
                                   self->OnPiece(bytes);
                               });
    }

    void OnPiece(std::size_t bytes) {
        messageBytes += bytes;
        if (messageBytes > session->MaxFrameBytes()) {
            if (tooLargeStart.empty())
                tooLargeStart.assign(static_cast<const char*>(buffer.data().data()), kIdBytes);
            buffer.clear();
        }
        if (stream.is_message_done()) return OnMessage();
        Read();
    }

    void OnMessage() {
        bool isStep = false;
        if (!stream.got_binary()) {
            // Text means nothing here.
        } else if (!tooLargeStart.empty()) {
            session->ReceiveTooLarge(tooLargeStart, messageBytes);
        } else {
            isStep = session->Receive({static_cast<const char*>(buffer.data().data()), buffer.size()});
        }
        if (session->IsPlaying()) {
            deadline = Clock::now() + backend.options.silenceDeadline;
        } else if (isStep) {
            deadline = NextStepDeadline();
        }
        buffer.clear();
        messageBytes = 0;
        tooLargeStart.clear();
        if (buffer.capacity() > kKeptBufferBytes) buffer = beast::flat_buffer();
        Read();
    }

    // A client that leaves this many bytes of replies unread is not reading them. A single reply always goes.
    void Send(std::string frame) {
        const std::size_t bytes = frame.size() + kBytesPerUnsentFrame;
        if (!outbox.empty() && unsentBytes + bytes > backend.options.maxUnsentBytes) {
            backend.peerLog.Write(fmt::format("closed the connection of {}: it reads no replies", peer));
            // Reset, so that the system does not keep the unread replies for a peer that will not take them.
            beast::error_code ignored;
            stream.next_layer().socket().set_option(asio::socket_base::linger(true, 0), ignored);
            return Drop();
        }
        unsentBytes += bytes;
        outbox.push_back(std::move(frame));
        if (outbox.size() == 1) WriteOldest();
    }

    void WriteOldest() { stream.async_write(asio::buffer(outbox.front()), Then(&Connection::OnWritten)); }

    void OnWritten() {
        unsentBytes -= outbox.front().size() + kBytesPerUnsentFrame;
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
    bool holdsSlot;
    Clock::time_point opened;
    Clock::time_point deadline;
    beast::flat_buffer buffer;
    http::request<http::empty_body> request;
    http::response<http::string_body> response;
    std::optional<GatewaySession> session;
    std::size_t messageBytes = 0;  // of the message being read, also those dropped
    std::string tooLargeStart;     // what came of it before it was too large; only its id counts
    std::deque<std::string> outbox;
    std::size_t unsentBytes = 0;
};

}  // namespace

class LocalService::Server {
public:
    explicit Server(ServiceOptions options)
        : backend(std::move(options)),
          acceptor(io, {asio::ip::make_address(backend.options.listenAddress),
                        static_cast<asio::ip::port_type>(backend.options.port)}),
          address(PublicEndpoint(backend.options, acceptor.local_endpoint())) {
        for (const std::string& front : backend.options.trustedFronts)
            trustedFronts.insert(asio::ip::make_address(front).to_string());
        Tick();
        thread = std::thread([this] {
            const LibraryLogScope libraryLog(backend.peerLog);
            io.run();
        });
    }

    ~Server() {
        io.stop();
        thread.join();
        // A report that a quitting client sent at the last moment still gets stored.
        io.restart();
        try {
            const LibraryLogScope libraryLog(backend.peerLog);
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
        if (error) return;
        const std::string peer = remote.address().to_string();
        const bool isFromFront = trustedFronts.contains(peer);
        if (connections.size() >= kMaxConnections) {
            return backend.peerLog.Write(
                fmt::format("refused a connection from {}: all {} are in use", peer, kMaxConnections));
        }
        if (!isFromFront && !backend.slots.Take(peer)) {
            return backend.peerLog.Write(fmt::format("refused a connection from {}: it holds {} already",
                                                     peer, backend.options.connectionsPerAddress));
        }

        socket.set_option(tcp::no_delay(true), error);
        const auto connection = std::make_shared<Connection>(
            backend, std::move(socket), PublicEndpoint(backend.options, local), peer, isFromFront);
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
    std::set<std::string> trustedFronts;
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
