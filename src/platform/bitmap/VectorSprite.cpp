/*
 * Converts vector sprites to and from their binary form and keeps the scale of the loaded content.
 * Loading runs from a file or a byte span through one parser, which checks the header, reads the
 * children in order and hands them to the constructor, where their joint bounds are computed.
 * Parse errors gain context as they travel outward: the child's index, then the class name and,
 * for files, the path. The writer emits fields in the order the reader consumes them, so a change
 * to one side needs the same change on the other.
 */
#include "platform/bitmap/VectorSprite.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform::bitmap {

namespace {

constexpr char kMagic[4] = {'P', 'V', 'E', 'C'};
constexpr std::uint32_t kVersion = 1;
// Smallest possible child: x, y, start, segment count.
constexpr std::size_t kMinChildBytes = 5 * 4;
// A line is the shortest segment: one kind byte and two floats, 9 bytes.
constexpr std::size_t kMinSegmentBytes = 1 + 2 * 4;

static_assert(std::endian::native == std::endian::little, "the reader copies little-endian words");

// A bounds-checked cursor over bytes it does not own, so the buffer must outlive it. Reads go
// through need(), which keeps pos_ within the span and so keeps remaining() from wrapping below
// zero. The `what` text names the field in the error.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - pos_; }

    void need(std::size_t n, const char* what) const {
        if (remaining() < n) throw std::runtime_error(std::string("truncated in ") + what);
    }

    std::uint8_t u8(const char* what) {
        need(1, what);
        return bytes_[pos_++];
    }

    std::uint32_t u32(const char* what) {
        std::uint32_t v;
        copy(&v, what);
        return v;
    }

    double f32(const char* what) {
        float v;
        copy(&v, what);
        // NaN and infinity stop here, before they can reach the bounds arithmetic or a cairo path.
        if (!std::isfinite(v)) throw std::runtime_error(std::string("non-finite number in ") + what);
        return v;
    }

    VectorShape::Point point(const char* what) {
        // x is read in its own statement so that it is taken from the stream before y.
        const double x = f32(what);
        return {x, f32(what)};
    }

private:
    template <typename T>
    void copy(T* out, const char* what) {
        need(sizeof(T), what);
        // Copied bytewise because a value may start at an unaligned offset: the one-byte segment
        // kind shifts what follows it.
        std::memcpy(out, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

class Writer {
public:
    void raw(const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        out.insert(out.end(), b, b + n);
    }
    void u8(std::uint8_t v) { out.push_back(v); }
    // Writes the word as it lies in memory, so the little-endian assertion above matters to the
    // writer as well.
    void u32(std::uint32_t v) { raw(&v, sizeof v); }
    void f32(double v) {
        // Narrows to the nearest float, so a coordinate such as 0.1 reads back slightly changed.
        const auto f = static_cast<float>(v);
        raw(&f, sizeof f);
    }
    void point(VectorShape::Point p) {
        f32(p.x);
        f32(p.y);
    }

    std::vector<std::uint8_t> out;
};

VectorShape readChild(Reader& in) {
    const VectorShape::Point reg = in.point("registration point");
    const VectorShape::Point start = in.point("outline start");
    const std::uint32_t count = in.u32("segment count");
    // Checked before reserve, so a corrupt count cannot request a huge allocation. Dividing avoids
    // the overflow that multiplying the count could cause: with 90 bytes left, at most 10 segments
    // pass.
    if (count > in.remaining() / kMinSegmentBytes) throw std::runtime_error("segment count past the end of the data");
    std::vector<VectorShape::Segment> segments;
    segments.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t kind = in.u8("segment kind");
        if (kind == static_cast<std::uint8_t>(VectorShape::Segment::Kind::Line)) {
            segments.push_back(VectorShape::Segment::line(in.point("line")));
        } else if (kind == static_cast<std::uint8_t>(VectorShape::Segment::Kind::Cubic)) {
            // The control points are read into locals first because C++ leaves the evaluation
            // order of function arguments open; three reads inside the call could swap the points.
            const VectorShape::Point c1 = in.point("cubic");
            const VectorShape::Point c2 = in.point("cubic");
            segments.push_back(VectorShape::Segment::cubic(c1, c2, in.point("cubic")));
        } else {
            throw std::runtime_error("unknown segment kind " + std::to_string(kind));
        }
    }
    return VectorShape(reg.x, reg.y, start, std::move(segments));
}

std::vector<VectorShape> parse(std::span<const std::uint8_t> bytes) {
    // The length test comes first, so memcmp does not read past a shorter input.
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        throw std::runtime_error("not a vector sprite (bad magic)");
    }
    Reader in(bytes.subspan(sizeof kMagic));
    const std::uint32_t version = in.u32("version");
    if (version != kVersion) throw std::runtime_error("unsupported version " + std::to_string(version));
    const std::uint32_t count = in.u32("child count");
    if (count > in.remaining() / kMinChildBytes) throw std::runtime_error("child count past the end of the data");
    std::vector<VectorShape> children;
    children.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        try {
            children.push_back(readChild(in));
        } catch (const std::runtime_error& e) {
            // A short third child, for example, becomes "child 2: truncated in line".
            throw std::runtime_error("child " + std::to_string(i) + ": " + e.what());
        }
    }
    if (in.remaining() != 0) throw std::runtime_error("trailing bytes after the last child");
    return children;
}

} // namespace

VectorSprite::VectorSprite(std::vector<VectorShape> children)
    : children_(std::make_shared<const std::vector<VectorShape>>(std::move(children))) {
    // An empty sprite keeps its zero bounds; front() below needs at least one child.
    if (children_->empty()) return;
    // Starts from the first child and not from 0, so that content lying wholly between x = 100 and
    // x = 150 gets a width of 50, not 150.
    double left = children_->front().bounds().x;
    double top = children_->front().bounds().y;
    double right = children_->front().bounds().right();
    double bottom = children_->front().bounds().bottom();
    for (const VectorShape& c : *children_) {
        const VectorShape::Bounds b = c.bounds();
        left = std::min(left, b.x);
        top = std::min(top, b.y);
        right = std::max(right, b.right());
        bottom = std::max(bottom, b.bottom());
    }
    bounds_ = {left, top, right - left, bottom - top};
}

VectorSprite VectorSprite::fromBytes(std::span<const std::uint8_t> bytes) {
    try {
        return VectorSprite(parse(bytes));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string("VectorSprite: ") + e.what());
    }
}

VectorSprite VectorSprite::fromFile(const std::filesystem::path& path) {
    try {
        std::ifstream file(path, std::ios::binary);
        if (!file) throw std::runtime_error("cannot open the file");
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (file.bad()) throw std::runtime_error("cannot read the file");
        // Calls parse directly and not fromBytes, which would put the class name into the message
        // twice.
        return VectorSprite(parse(bytes));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("VectorSprite: " + path.string() + ": " + e.what());
    }
}

std::vector<std::uint8_t> VectorSprite::toBytes() const {
    Writer w;
    w.raw(kMagic, sizeof kMagic);
    w.u32(kVersion);
    w.u32(static_cast<std::uint32_t>(children_->size()));
    for (const VectorShape& c : *children_) {
        w.point({c.x(), c.y()});
        w.point(c.start());
        w.u32(static_cast<std::uint32_t>(c.segments().size()));
        for (const VectorShape::Segment& s : c.segments()) {
            w.u8(static_cast<std::uint8_t>(s.kind));
            if (s.kind == VectorShape::Segment::Kind::Cubic) {
                w.point(s.c1);
                w.point(s.c2);
            }
            w.point(s.to);
        }
    }
    // A member of a local is not moved implicitly on return, so without std::move the buffer would
    // be copied.
    return std::move(w.out);
}

void VectorSprite::saveToFile(const std::filesystem::path& path) const {
    // Serialized before the file is opened, because opening truncates what was there.
    const std::vector<std::uint8_t> bytes = toBytes();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in a failed state, and flushing pushes out buffered
    // bytes, so this one test reports all three failures.
    if (!file.flush()) throw std::runtime_error("VectorSprite: cannot write " + path.string());
}

void VectorSprite::setWidth(double width) {
    // Divides by the unscaled width, so repeated calls do not compound: for content 200 wide,
    // setWidth(50) gives a factor of 0.25, and setWidth(100) after it gives 0.5.
    if (bounds_.width > 0) scaleX_ = width / bounds_.width;
}

void VectorSprite::setHeight(double height) {
    if (bounds_.height > 0) scaleY_ = height / bounds_.height;
}

} // namespace platform::bitmap
