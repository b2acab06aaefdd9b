/*
 * Finds font files with fontconfig, loads outlines with FreeType, and makes metrics and distance
 * fields on demand. GlyphOf measures a character once and caches the result. FieldOf later loads
 * the same outline again, shifts it into a bitmap the size of the glyph's box, and joins the
 * traced distances with FreeType's coverage. Both go through Faces, where the next load overwrites
 * a face's glyph slot, so a slot has to be used up before another character is loaded.
 */
#include "engine/text/font.h"

#include <array>
#include <string>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/assets/json.h"
#include "engine/core/systems.h"
#include "engine/render/flat/atlas.h"
#include "engine/text/distance_field.h"

namespace engine {
namespace {

// Load tries the faces in this order, so an earlier one wins where both have a character.
constexpr std::array kFacePatterns{"Quicksand:bold", "WenQuanYi Micro Hei"};
constexpr int kPixelsPerEm = 48;
// 10 / 48 of 48 pixels, which is 10.
constexpr float kSpreadPixels = Font::kSpread * kPixelsPerEm;
/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

// The release function is part of the type: the integral constant converts to it when called, so
// the pointer needs no stored deleter.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

struct FaceFile {
  std::string path;
  int index = 0;
};

FaceFile Locate(FcConfig* config, const char* name) {
  const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
  // Matching expects a pattern that has been through both substitutions.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result;
  const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config, pattern.get(), &result));
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
    throw DataError(fmt::format("the font \"{}\" is not installed", name));
  }
  // The path belongs to `match`, so it is copied before the match is released.
  FaceFile file{reinterpret_cast<const char*>(path)};
  // One file can hold several faces. The index stays 0 if the match names none.
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
  return file;
}

Vec2 ToPixels(const FT_Vector* point) { return Vec2(point->x, point->y) / kSubpixels; }

void Trace(FT_Outline& outline, DistanceField& field) {
  using Point = const FT_Vector*;
  static constexpr FT_Outline_Funcs kTracer{
      .move_to =
          [](Point to, void* user) {
            static_cast<DistanceField*>(user)->MoveTo(ToPixels(to));
            // Zero lets the decomposition go on; any other result would end it.
            return 0;
          },
      .line_to =
          [](Point to, void* user) {
            static_cast<DistanceField*>(user)->LineTo(ToPixels(to));
            return 0;
          },
      .conic_to =
          [](Point control, Point to, void* user) {
            auto& traced = *static_cast<DistanceField*>(user);
            // FreeType's conic curve has one control point, CurveTo takes two. They lie two thirds
            // of the way from each end to that point: from 0 to 6 with the control at 3, they are
            // 2 and 4.
            const Vec2 pull = 2.0f * ToPixels(control);
            traced.CurveTo((traced.Pen() + pull) / 3.0f, (ToPixels(to) + pull) / 3.0f, ToPixels(to));
            return 0;
          },
      .cubic_to =
          [](Point control1, Point control2, Point to, void* user) {
            static_cast<DistanceField*>(user)->CurveTo(ToPixels(control1), ToPixels(control2), ToPixels(to));
            return 0;
          }};
  FT_Outline_Decompose(&outline, &kTracer, &field);
}

std::vector<std::uint8_t> CoverageOf(FT_GlyphSlot slot, glm::ivec2 size) {
  // Starts at zero, since the rasterizer draws into the buffer without clearing it.
  std::vector<std::uint8_t> coverage(size.x * size.y);
  // A negative pitch puts the bottom row first.
  const FT_Bitmap target{.rows = static_cast<unsigned>(size.y),
                         .width = static_cast<unsigned>(size.x),
                         .pitch = -size.x,
                         .buffer = coverage.data(),
                         .num_grays = 256,
                         .pixel_mode = FT_PIXEL_MODE_GRAY};
  FT_Outline_Get_Bitmap(slot->library, &slot->outline, &target);
  return coverage;
}

}  // namespace

class Font::Faces {
 public:
  Faces() {
    // Needed only in this constructor, because Locate copies out what it finds.
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    for (std::size_t i = 0; i < _files.size(); ++i) _files[i] = Locate(config.get(), kFacePatterns[i]);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
    _library.reset(library);
  }

  /// The character's outline in the first face that has it, valid until the next call; or null.
  FT_GlyphSlot Load(char32_t code) {
    for (std::size_t i = 0; i < _files.size(); ++i) {
      const FT_Face face = Open(i);
      const FT_UInt index = FT_Get_Char_Index(face, code);
      // Index 0 stands for a character the face lacks. Bitmaps are refused because the field is
      // traced from an outline, and hinting because it would fit the shape to this one pixel size.
      if (index != 0 && FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0)
        return face->glyph;
    }
    return nullptr;
  }

 private:
  FT_Face Open(std::size_t i) {
    // Faces are opened on first use, so the fallback's file is not read until a character is
    // missing from the first.
    if (_faces[i]) return _faces[i];
    if (FT_New_Face(_library.get(), _files[i].path.c_str(), _files[i].index, &_faces[i]) != 0) {
      throw DataError(fmt::format("{}: cannot be read as a font", _files[i].path));
    }
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(_faces[i], 0, kPixelsPerEm);
    return _faces[i];
  }

  std::array<FaceFile, kFacePatterns.size()> _files;
  Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
  // The library owns them.
  std::array<FT_Face, kFacePatterns.size()> _faces{};
};

Font::Font() : _faces(std::make_unique<Faces>()) {}
// Defined here, where Faces is complete, as the unique_ptr needs for deleting it.
Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t code) {
  // The entry is added even when no face has the character, so a failed search is not repeated.
  // References into an unordered_map survive its growth, so the returned glyph stays valid.
  const auto [entry, isNew] = _glyphs.try_emplace(code, Glyph{code});
  Glyph& glyph = entry->second;
  // Control characters are not looked up, and keep an advance of 0 and an empty box.
  const FT_GlyphSlot slot = isNew && code >= ' ' ? _faces->Load(code) : nullptr;
  if (!slot) return glyph;
  // An advance of 1536 is 24 pixels, or 0.5 of the font size.
  glyph.advance = slot->advance.x / kSubpixels / kPixelsPerEm;
  // A space has an advance but no points, so its box stays empty.
  if (slot->outline.n_points == 0) return glyph;
  FT_BBox box;
  FT_Outline_Get_CBox(&slot->outline, &box);
  // Grown by the spread and rounded outwards to whole pixels, so that FieldOf can recover the
  // exact bitmap size. An outline from 128 to 1000 covers 2 to 15.625 pixels; its box runs from -8
  // to 26, which makes 34.
  glyph.box = {glm::floor(Vec2(box.xMin, box.yMin) / kSubpixels - kSpreadPixels) / Vec2(kPixelsPerEm),
               glm::ceil(Vec2(box.xMax, box.yMax) / kSubpixels + kSpreadPixels) / Vec2(kPixelsPerEm)};
  return glyph;
}

const TextureRegion& Font::FieldOf(const Glyph& glyph) {
  // The field is made once and kept in the cached glyph. Making it takes a glyph with an outline,
  // one whose box is not empty.
  if (glyph.field.texture) return glyph.field;
  const FT_GlyphSlot slot = _faces->Load(glyph.code);
  const glm::ivec2 size(glm::round(glyph.box.Size() * Vec2(kPixelsPerEm)));
  // Brings the box's lower corner to the origin, in 64ths of a pixel: a box that starts at -8
  // pixels shifts the outline by 512.
  const glm::ivec2 shift(glm::round(-glyph.box.min * (kPixelsPerEm * kSubpixels)));
  // Shifted before both uses, so that the traced distances and the coverage line up pixel by
  // pixel.
  FT_Outline_Translate(&slot->outline, shift.x, shift.y);
  DistanceField field(size.x, size.y, kSpreadPixels);
  Trace(slot->outline, field);
  return glyph.field = Use<Atlas>().Add(field.ToBitmap(CoverageOf(slot, size)));
}

}  // namespace engine
