#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/HAlign.h"
#include "platform/display/VAlign.h"

namespace platform::display {

class Texture;

// Text in a box of width x height: lines break at "\n" and wrap at spaces to fit the
// width, with `leading` extra units between lines; autoScale steps the font size down
// until the text fits the box. The text is drawn into a
// texture at the engine's content scale, lazily, only after something that changes its
// shape changed; the colour tints the texture and costs no redraw. Setting width or height
// resizes the box. A missing font draws nothing (one trace on stderr).
class TextField : public DisplayObject {
public:
    TextField(float width, float height, std::string text = "", std::string fontName = "", float fontSize = 12,
              std::uint32_t color = 0x000000, bool bold = false);
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(std::string v);
    const std::string& fontName() const { return _fontName; }
    void setFontName(std::string v);
    float fontSize() const { return _fontSize; }
    void setFontSize(float v);
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb);
    bool bold() const { return _bold; }
    void setBold(bool v);
    HAlign hAlign() const { return _hAlign; }
    void setHAlign(HAlign v);
    VAlign vAlign() const { return _vAlign; }
    void setVAlign(VAlign v);
    bool autoScale() const { return _autoScale; }
    void setAutoScale(bool v);
    float leading() const { return _leading; }
    void setLeading(float v);

    void setWidth(float v) override;
    void setHeight(float v) override;

    // The area the laid-out text covers, in local coordinates.
    Rect textBounds();
    // The font size after auto scaling.
    float effectiveFontSize();
    int numLines();

    void render(Renderer& renderer, const RenderState& state) override;
    void dispose() override;

protected:
    Rect localBounds() const override { return {0, 0, _width, _height}; }

private:
    struct Line {
        std::string text;
        float x, y, width;
    };

    void changed();
    static float renderScale();
    // Lays the text out for `scale`; false when the font is missing.
    bool layout(float scale);
    bool layoutAt(float fontSize, float scale);
    void redraw(float scale);

    float _width, _height;
    std::string _text, _fontName;
    float _fontSize;
    std::uint32_t _color;
    bool _bold;
    HAlign _hAlign = HAlign::Center;
    VAlign _vAlign = VAlign::Center;
    bool _autoScale = false;
    float _leading = 0;

    bool _layoutValid = false, _textureValid = false;
    float _layoutScale = 0;
    float _usedFontSize = 0;
    float _lineHeight = 0, _blockHeight = 0;
    std::vector<Line> _lines;
    std::shared_ptr<Texture> _texture;
};

}  // namespace platform::display
