/*
 * Lays out text in a box and shows it as a single textured quad. The work runs in lazy stages:
 * layout fills _lines for one scale, redraw turns those lines into a white texture, and render
 * draws it tinted. Setters that affect the shape invalidate both stages through changed(), while
 * the measuring methods share the same cached layout.
 */
#include "platform/display/TextField.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/display/Engine.h"
#include "platform/display/Font.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Renderer.h"
#include "platform/display/Texture.h"

namespace platform::display {

namespace {

// Starts with one paragraph, so empty text still yields one. Blank lines survive and carriage
// returns vanish: "a\r\n\nb" gives "a", "" and "b".
std::vector<std::string> splitParagraphs(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n') out.emplace_back();
        else if (c != '\r') out.back() += c;
    }
    return out;
}

// Runs of spaces collapse, so a paragraph of spaces alone has no words.
std::vector<std::string> splitWords(const std::string& paragraph) {
    std::vector<std::string> words;
    std::string word;
    for (char c : paragraph) {
        if (c == ' ') {
            if (!word.empty()) words.push_back(std::move(word));
            // A moved-from string has no promised content; clearing makes it usable for the next
            // word.
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

float measure(const Font* font, const std::string& text) { return text.empty() ? 0.0f : float(font->measure(text)); }

}  // namespace

TextField::TextField(float width, float height, std::string text, std::string fontName, float fontSize,
                     std::uint32_t color, bool bold)
    : _width(width),
      _height(height),
      _text(std::move(text)),
      _fontName(std::move(fontName)),
      _fontSize(fontSize),
      _color(color),
      _bold(bold) {}

TextField::~TextField() = default;

void TextField::changed() {
    _layoutValid = _textureValid = false;
    markChanged();
}

void TextField::setColor(std::uint32_t rgb) {
    if (_color == rgb) return;
    _color = rgb;
    markChanged();
}

void TextField::setText(std::string v) {
    if (_text == v) return;
    _text = std::move(v);
    changed();
}

void TextField::setFontName(std::string v) {
    if (_fontName == v) return;
    _fontName = std::move(v);
    changed();
}

void TextField::setFontSize(float v) {
    if (_fontSize == v) return;
    _fontSize = v;
    changed();
}

void TextField::setBold(bool v) {
    if (_bold == v) return;
    _bold = v;
    changed();
}

void TextField::setHAlign(HAlign v) {
    if (_hAlign == v) return;
    _hAlign = v;
    changed();
}

void TextField::setVAlign(VAlign v) {
    if (_vAlign == v) return;
    _vAlign = v;
    changed();
}

void TextField::setAutoScale(bool v) {
    if (_autoScale == v) return;
    _autoScale = v;
    changed();
}

void TextField::setLeading(float v) {
    if (_leading == v) return;
    _leading = v;
    changed();
}

void TextField::setWidth(float v) {
    if (_width == v) return;
    _width = v;
    changed();
}

void TextField::setHeight(float v) {
    if (_height == v) return;
    _height = v;
    changed();
}

// Falls back to 1 without an engine or for a scale that is not positive, since the layout divides
// by the result.
float TextField::renderScale() {
    Engine* engine = Engine::current();
    float scale = engine ? engine->contentScaleFactor() : 1.0f;
    return scale > 0 ? scale : 1.0f;
}

// Measures in device pixels and stores lines in logical units. At scale 2, size 12 asks for a
// 24-pixel font and a 200-wide box wraps at 400. Lines are cleared first, so a missing font leaves
// none.
bool TextField::layoutAt(float fontSize, float scale) {
    _lines.clear();
    const Font* font = FontRegistry::font(_fontName, std::max(1, int(std::lround(fontSize * scale))), _bold);
    if (!font) return false;
    _usedFontSize = fontSize;
    _lineHeight = float(font->lineSkip()) / scale;
    const float maxWidth = _width * scale;
    std::vector<std::string> texts;
    for (const std::string& paragraph : splitParagraphs(_text)) {
        std::string line;
        for (const std::string& word : splitWords(paragraph)) {
            std::string candidate = line.empty() ? word : line + " " + word;
            // The first word is accepted unmeasured: a word wider than the box gets a line of its
            // own and overflows instead of being broken.
            if (line.empty() || measure(font, candidate) <= maxWidth) {
                line = std::move(candidate);
            } else {
                texts.push_back(std::move(line));
                line = word;
            }
        }
        // Pushed even when empty, which keeps blank lines and means a successful layout has at
        // least one line.
        texts.push_back(std::move(line));
    }
    const float pitch = _lineHeight + _leading;
    // Leading goes between lines, not after the last: three lines of 14 with leading 2 make 16 * 3
    // - 2 = 46.
    _blockHeight = pitch * float(texts.size()) - _leading;
    // A block taller than the box gets a negative top unless aligned to the top: 60 units centred
    // in 40 start at -10.
    float top = _vAlign == VAlign::Top      ? 0
                : _vAlign == VAlign::Bottom ? _height - _blockHeight
                                            : (_height - _blockHeight) / 2;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        float w = measure(font, texts[i]) / scale;
        float x = _hAlign == HAlign::Left ? 0 : _hAlign == HAlign::Right ? _width - w : (_width - w) / 2;
        _lines.push_back({std::move(texts[i]), x, top + pitch * float(i), w});
    }
    return true;
}

// The cache holds for one scale. It is marked valid before the font lookup, so a missing font is
// not looked up again until the text or scale changes; the empty _lines then repeats the false
// result.
bool TextField::layout(float scale) {
    if (_layoutValid && _layoutScale == scale) return !_lines.empty();
    _layoutValid = true;
    _layoutScale = scale;
    _textureValid = false;
    if (!layoutAt(_fontSize, scale)) return false;
    if (_autoScale) {
        auto fits = [&] {
            float widest = 0;
            for (auto& l : _lines) widest = std::max(widest, l.width);
            return widest <= _width && _blockHeight <= _height;
        };
        // Each pass tests the previous layout before trying one unit less, so text that fits at
        // once is laid out once. The steps stop at 1, where the text may still overflow.
        for (float size = _fontSize - 1; size >= 1 && !fits(); size -= 1) layoutAt(size, scale);
    }
    return true;
}

// Empty lines are left out, and the first real line starts the union, so the initial empty
// rectangle does not take part.
Rect TextField::textBounds() {
    if (!layout(renderScale())) return {};
    Rect bounds;
    bool first = true;
    for (auto& l : _lines) {
        if (l.text.empty()) continue;
        Rect r{l.x, l.y, l.width, _lineHeight};
        bounds = first ? r : bounds.united(r);
        first = false;
    }
    return bounds;
}

float TextField::effectiveFontSize() {
    layout(renderScale());
    return _usedFontSize;
}

// Empty text counts as one line, a missing font as none.
int TextField::numLines() {
    layout(renderScale());
    return int(_lines.size());
}

// Marked valid up front, so a redraw that yields no texture is not repeated each frame. The font
// is requested at the auto-scaled size to match the measured lines.
void TextField::redraw(float scale) {
    _textureValid = true;
    _texture.reset();
    if (_lines.empty() || _text.empty()) return;
    const Font* font = FontRegistry::font(_fontName, std::max(1, int(std::lround(_usedFontSize * scale))), _bold);
    // Rounded up so a partial pixel at the edge still has room: 100.5 becomes 101.
    int w = int(std::ceil(_width * scale)), h = int(std::ceil(_height * scale));
    if (!font || w <= 0 || h <= 0) return;
    std::vector<std::uint8_t> canvas(std::size_t(w) * h * 4, 0);
    // White glyphs, tinted by the vertex colour when drawn; copied, not blended, so the
    // glyphs keep their own alpha on the transparent canvas.
    for (auto& l : _lines) {
        if (l.text.empty()) continue;
        font->drawLine(l.text, canvas.data(), w, h, int(std::lround(l.x * scale)), int(std::lround(l.y * scale)));
    }
    _texture = Texture::fromPixels(canvas.data(), w, h, scale);
}

void TextField::render(Renderer& renderer, const RenderState& state) {
    float scale = renderScale();
    if (!layout(scale)) return;
    if (!_textureValid) redraw(scale);
    if (!_texture) return;
    std::array<Vertex, 4> corners;
    // The quad takes the texture's size, not the box's, because the canvas was rounded up; using
    // the box would squeeze the glyphs slightly.
    float w = _texture->width(), h = _texture->height();
    const Point positions[4] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    for (int i = 0; i < 4; ++i) {
        corners[i].position = positions[i];
        // The remainder picks the column and the quotient the row, giving (0,0), (1,0), (0,1),
        // (1,1) in the order of positions.
        corners[i].texCoords = {float(i % 2), float(i / 2)};
        corners[i].r = (_color >> 16) & 0xff;
        corners[i].g = (_color >> 8) & 0xff;
        corners[i].b = _color & 0xff;
    }
    renderer.drawQuad(state, corners, _texture.get());
}

void TextField::dispose() {
    if (isDisposed()) return;
    // Disposed explicitly, so its storage goes now even if another holder still has a reference.
    if (_texture) _texture->dispose();
    _texture.reset();
    DisplayObject::dispose();
}

}  // namespace platform::display
