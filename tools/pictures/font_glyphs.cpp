/*
 * Reads glyph outlines from font files through FreeType and turns them into QPainterPath on the
 * 1024-unit square the stroke outlines use, with y flipped about a baseline at 900. FontGlyphs
 * owns a Faces holder that frees every face before it frees the library. open must load the fonts
 * before any glyph is read, and it pushes each font onto fonts_ and the faces together, so one
 * index names both. glyphFrom gives a font's raw outline, drawnGlyphFrom scales it about the
 * centre by the font's drawing scale, and glyph returns the first font that has the character.
 */
#include "tools/pictures/font_glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H


namespace lumbrell::data {
namespace {

constexpr double SquareUnits = 1024.0;
constexpr double Baseline = 900.0; // where the stroke outlines put y = 0 of the font
// The Ming faces' characters span some 890 of the square where the Kai
// face's span some 760 (国 laid over 国).
constexpr double MingScale = 0.85;

struct Scaled {
    QPainterPath* path;
    double scale;
    // The scale is 1024 over the face's units per em; with 2048 units, a point (1000, 1600) lands
    // at (500, 900 − 800 = 100).
    QPointF at(const FT_Vector* v) const { return {v->x * scale, Baseline - v->y * scale}; }
};

int moveTo(const FT_Vector* to, void* user)
{
    auto* s = static_cast<Scaled*>(user);
    // Closes the previous contour before starting the next one; the last contour is closed by
    // glyphFrom after decomposing. Returning 0 lets the decomposition go on.
    s->path->closeSubpath();
    s->path->moveTo(s->at(to));
    return 0;
}

int lineTo(const FT_Vector* to, void* user)
{
    auto* s = static_cast<Scaled*>(user);
    s->path->lineTo(s->at(to));
    return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user)
{
    auto* s = static_cast<Scaled*>(user);
    // FreeType's conic segments are quadratic Béziers.
    s->path->quadTo(s->at(control), s->at(to));
    return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
{
    auto* s = static_cast<Scaled*>(user);
    s->path->cubicTo(s->at(c1), s->at(c2), s->at(to));
    return 0;
}

} // namespace

std::vector<FontFile> defaultDrawingFonts()
{
    // strokesFromFonts and glyph try the fonts in this order; the two Ming faces carry MingScale
    // as their drawing scale.
    return {{QStringLiteral("AR PL UKai"), QStringLiteral("/usr/share/fonts/truetype/arphic/ukai.ttc"), 0},
            {QStringLiteral("AR PL UMing"), QStringLiteral("/usr/share/fonts/truetype/arphic/uming.ttc"), 0, MingScale},
            // The one face that has every character; its Simplified Chinese face (2 in the collection).
            {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc"), 2,
             MingScale}};
}

struct FontGlyphs::Faces {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
    ~Faces()
    {
        for (FT_Face f : faces)
            FT_Done_Face(f);
        if (library)
            FT_Done_FreeType(library);
    }
};

FontGlyphs::FontGlyphs() : faces_(std::make_unique<Faces>()) {}
FontGlyphs::~FontGlyphs() = default;

bool FontGlyphs::open(const std::vector<FontFile>& fonts, QString* error)
{
    // The library is started once and kept across calls to open.
    if (!faces_->library && FT_Init_FreeType(&faces_->library) != 0) {
        *error = QStringLiteral("FreeType cannot be started");
        return false;
    }
    for (const FontFile& font : fonts) {
        FT_Face face = nullptr;
        // A font that cannot be read stops the loop, but the fonts opened before it stay open and
        // listed.
        if (FT_New_Face(faces_->library, font.path.toLocal8Bit().constData(), font.face, &face) != 0) {
            *error = QStringLiteral("%1: cannot be read as a font (%2)").arg(font.path, font.name);
            return false;
        }
        faces_->faces.push_back(face);
        fonts_.push_back(font);
    }
    return true;
}

QPainterPath FontGlyphs::glyphFrom(size_t font, char32_t codePoint) const
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (font >= faces_->faces.size())
        return path;
    // Loading a glyph writes the face's shared glyph slot, so reads are serialised until the
    // outline has been copied into the path.
    std::lock_guard lock(mutex_);
    FT_Face face = faces_->faces[font];
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    // Index 0 is the missing glyph; unscaled, unhinted loading keeps the outline in font units,
    // and a glyph that is not an outline gives an empty path.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0
        || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return path;
    Scaled scaled{&path, SquareUnits / face->units_per_EM};
    FT_Outline_Funcs funcs{};
    funcs.move_to = moveTo;
    funcs.line_to = lineTo;
    funcs.conic_to = conicTo;
    funcs.cubic_to = cubicTo;
    if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &scaled) != 0)
        return QPainterPath();
    path.closeSubpath();
    return path;
}

QTransform drawingScaleTransform(double drawingScale)
{
    constexpr double Centre = SquareUnits / 2;
    // With scale 0.85, x = 1024 goes to 512 + 0.85·512 = 947.2 and x = 0 goes to 76.8.
    return QTransform::fromTranslate(Centre, Centre).scale(drawingScale, drawingScale).translate(-Centre, -Centre);
}

QPainterPath FontGlyphs::drawnGlyphFrom(size_t font, char32_t codePoint) const
{
    const QPainterPath glyph = glyphFrom(font, codePoint);
    // An index past the fonts gives scale 1 and an empty glyph, which is returned as it is.
    const double scale = font < fonts_.size() ? fonts_[font].drawingScale : 1.0;
    if (glyph.isEmpty() || scale == 1.0)
        return glyph;
    return drawingScaleTransform(scale).map(glyph);
}

int FontGlyphs::glyph(char32_t codePoint, QPainterPath& outline) const
{
    // With no font open, outline is left as it was passed; otherwise a miss leaves it empty and
    // returns -1.
    for (size_t f = 0; f < faces_->faces.size(); ++f) {
        outline = glyphFrom(f, codePoint);
        if (!outline.isEmpty())
            return int(f);
    }
    return -1;
}

}
