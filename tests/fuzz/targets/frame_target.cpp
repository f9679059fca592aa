// The server's byte stream, through the receive ring, the frame reader and the body decoders.

#include "base/bytes.h"
#include "fuzz/targets/target.h"
#include "net/codec.h"
#include "net/frames.h"
#include "net/net_client.h"
#include "standin/link/wire.h"

namespace fuzz {
namespace {

// As header and body. Gives up like the connection when a frame does not fit the ring.
std::vector<std::string> readMessages(std::string_view stream, size_t bytesPerReceive) {
    std::vector<std::string> messages;
    ringBuffer ring(net::kReceiveRingSize);
    // Starts just before the end of the storage, so that short inputs wrap round too.
    static const std::string kFiller(net::kReceiveRingSize - 40, ' ');
    ring.write(kFiller);
    ring.discard(kFiller.size() - 1);

    netMessage message;
    while (!stream.empty() && !ring.full()) {
        stream.remove_prefix(ring.write(stream.substr(0, bytesPerReceive)));
        for (auto result = net::FrameResult::Skipped; result != net::FrameResult::Incomplete;) {
            result = net::nextNetMessage(ring, message);
            if (result != net::FrameResult::Message) continue;
            require(message.body().size() <= netMessage::kMaxBody, "a body fits a message");
            base::readRecordList(message.body());
            base::readRecordList(message.body(), 2);
            messages.push_back(message.GetHeader().bytes().append(message.body()));
        }
    }
    return messages;
}

class FrameTarget : public Target {
public:
    void run(std::string_view input) override {
        require(readMessages(input, input.size()) == readMessages(input, input.size() / 7 + 1),
                "the messages do not depend on how the stream was cut");
        require(Decode6BitBuf(Encode6BitBuf(input)) == input, "the codec gives back what it was given");
        netClient().findBeginEnd(input);
    }

    std::vector<std::string> seeds() override {
        std::vector<std::string> streams{
            standin::lineFrame("+GOOD/0") + standin::frame({.id = 100, .recog = 1, .body = "Welcome"}),
            standin::frame({.id = 20002, .body = std::string(65, '\1')})};
        for (const int id : {10, 201, 621, 819, 834, 5074, 5202}) {
            streams.push_back(standin::frame({.id = id, .records = {std::string(52, '1'), "Aldric/255"}}));
        }
        // Each at the limit: of a field, and of the ring.
        streams.push_back(standin::frame({.id = 201, .records = {std::string(4096, 'x')}}));
        streams.push_back(standin::frame({.id = 201, .records = std::vector<std::string>(6000, "x")}));
        streams.push_back(standin::frame({.id = 100, .body = std::string(15334, 'x')}));
        return streams;
    }
};

}  // namespace

std::unique_ptr<Target> makeFrameTarget() {
    return std::make_unique<FrameTarget>();
}

}  // namespace fuzz
