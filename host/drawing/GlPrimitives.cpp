/*
 * Turns shown primitives into immediate-mode calls on the current OpenGL context. DrawRep() walks
 * the rep twice, and each primitive that belongs to the pass gets its own matrix and is drawn as
 * text or as a mesh. Light is worked out here for each corner and goes into the colour, not
 * through OpenGL's lighting. Texture, colour and matrix are left as the last drawing set them, so
 * each drawing sets what it needs.
 */
#include "drawing/GlPrimitives.h"

#include "platform/pixkit/KryPixelImage.h"
#include "platform/scenekit/KryShownPrimitive.h"
#include "platform/scenekit/primitives/Kry2DGeometricTextGP.h"

#include <GL/gl.h>

// The font's header defines more functions than are used here.
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>

namespace {

constexpr double kAmbientLight = 0.55;
// Has length 1, so that the dot product in Brightness() is a cosine.
const KryMathVector kTowardsLight = KryMathVector(0.35, -0.5, 0.8).Normalized();

GLenum GlFormat(KryPixelFormat iFormat) {
    if (iFormat == KryPixelFormat::Luminance)
        return GL_LUMINANCE;
    return iFormat == KryPixelFormat::Rgb ? GL_RGB : GL_RGBA;
}

void UseTexture(const KryPixelImage* iImage) {
    if (!iImage) {
        glDisable(GL_TEXTURE_2D);
        return;
    }
    glEnable(GL_TEXTURE_2D);
    // Rows are read as packed. By default OpenGL expects each to start at a multiple of 4 bytes,
    // which would skew an RGB image 3 pixels wide, with its 9 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The default filter needs mipmaps; as none are loaded, the texture would not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, iImage->GetWidth(), iImage->GetHeight(), 0, GlFormat(iImage->GetFormat()),
                 GL_UNSIGNED_BYTE, iImage->GetPixels().data());
}

void UseColor(const KryColor& iColor, double iBrightness = 1.0) {
    const double full = KryColor::kFull;
    glColor4d(iColor.red / full * iBrightness, iColor.green / full * iBrightness, iColor.blue / full * iBrightness,
              iColor.alpha / full);
}

void PutVertex(const KryMathPointf& iPoint) {
    glVertex3f(iPoint.x, iPoint.y, iPoint.z);
}

double Brightness(const KryShownPrimitive& iShown, const KryMesh::Triangle& iTriangle, KryMesh::Index iCorner) {
    const KryMesh& mesh = iShown.primitive.GetMesh();
    const auto corner = [&](int iIndex) { return KryMathPoint(mesh.vertices[iTriangle[iIndex]]); };
    // Without normals the triangle is shaded flat, with the cross product of two of its sides.
    const KryMathVector normal =
        mesh.normals.empty() ? (corner(1) - corner(0)).Cross(corner(2) - corner(0)) : mesh.normals[iCorner];
    // The absolute value lights both sides alike, so the winding of a triangle does not matter. A
    // cosine of 0.5 gives a brightness of 0.55 + 0.45 * 0.5 = 0.775.
    const double facing = std::abs((iShown.worldFromLocal * normal).Normalized().Dot(kTowardsLight));
    return kAmbientLight + (1.0 - kAmbientLight) * facing;
}

void DrawMesh(const KryShownPrimitive& iShown) {
    const KryMesh& mesh = iShown.primitive.GetMesh();
    const bool isTextured = iShown.texture && !mesh.textureCoordinates.empty();
    UseTexture(isTextured ? iShown.texture : nullptr);
    glBegin(GL_TRIANGLES);
    for (const KryMesh::Triangle& triangle : mesh.triangles) {
        for (const KryMesh::Index corner : triangle) {
            // Colour and texture coordinates apply to the vertex that follows, so they are set
            // before it.
            UseColor(iShown.color, iShown.lit ? Brightness(iShown, triangle, corner) : 1.0);
            if (isTextured)
                glTexCoord2f(mesh.textureCoordinates[corner].s, mesh.textureCoordinates[corner].t);
            PutVertex(mesh.vertices[corner]);
        }
    }
    glEnd();

    // Segments are drawn plain: the texture goes off, and the colour is set again to drop the last
    // corner's shading.
    UseTexture(nullptr);
    UseColor(iShown.color);
    glBegin(GL_LINES);
    for (const auto& [from, to] : mesh.segments) {
        PutVertex(mesh.vertices[from]);
        PutVertex(mesh.vertices[to]);
    }
    glEnd();
}

/// Draws one character in a cell of the font's own units, whose origin is its top left corner and whose Y is down.
void DrawLetter(char iLetter, float iCellLeft, float iCellWidth) {
    // Must match the font's own vertex of 16 bytes: three floats and four bytes of colour.
    struct FontVertex {
        float x, y, z;
        std::uint32_t color;
    };
    std::array<FontVertex, 128> vertices;
    char text[] = {iLetter, '\0'};
    const auto width = static_cast<float>(stb_easy_font_width(text));
    // A letter 8 units wide is squeezed by 0.75 into a cell of 6. One 4 units wide keeps its width
    // and starts 1 unit into the cell.
    const float squeeze = std::min(1.0F, iCellWidth / width);
    const float left = iCellLeft + (iCellWidth - width * squeeze) / 2.0F;
    const int quadCount = stb_easy_font_print(0, 0, text, nullptr, vertices.data(), sizeof vertices);
    for (const FontVertex& vertex : std::span(vertices).first(quadCount * 4))
        glVertex2f(left + vertex.x * squeeze, vertex.y);
}

void DrawText(const Kry2DGeometricTextGP& iText, const KryColor& iColor) {
    constexpr float kCellWidth = 6.0F;
    constexpr float kCellHeight = 10.0F;
    const std::wstring letters = iText.GetText().ConvertToWide();
    // No letters would mean a division by zero in the scale below.
    if (letters.empty())
        return;
    const KryMathPoint2D& topLeft = iText.GetBoundingBox()[3];
    glTranslated(topLeft.x, topLeft.y, 0.0);
    // Stretches the row of cells to the text's width and height, and turns Y up. Five letters take
    // 30 units, so a text 60 wide is scaled by 2.
    glScaled(iText.GetWidth() / (kCellWidth * static_cast<double>(letters.size())), -iText.GetHeight() / kCellHeight,
             1);
    UseTexture(nullptr);
    UseColor(iColor);
    glBegin(GL_QUADS);
    float cellLeft = 0.0F;
    for (const wchar_t letter : letters) {
        DrawLetter(letter >= L' ' && letter <= L'~' ? static_cast<char>(letter) : '?', cellLeft, kCellWidth);
        cellLeft += kCellWidth;
    }
    glEnd();
}

void DrawPrimitive(const KryShownPrimitive& iShown, const KryMathTransformation& iEyeFromScene) {
    // Replaces the modelview matrix selected in DrawRep(), and with it the shift and scale that an
    // earlier text left there.
    LoadMatrix(iEyeFromScene * iShown.worldFromLocal);
    const auto* const text = dynamic_cast<const Kry2DGeometricTextGP*>(&iShown.primitive);
    // Lettering and pictures lie on the panels that carry them, and must win against those.
    glPolygonOffset(text || iShown.texture ? 0.0F : 1.0F, text || iShown.texture ? 0.0F : 2.0F);
    if (text)
        DrawText(*text, iShown.color);
    else
        DrawMesh(iShown);
}

// An RGBA image counts as see-through whatever its pixels hold, since they are not looked at.
bool IsOpaque(const KryShownPrimitive& iShown) {
    return iShown.color.alpha == KryColor::kFull &&
           !(iShown.texture && iShown.texture->GetFormat() == KryPixelFormat::Rgba);
}

} // namespace

void DrawRep(const KryRep& iRoot, const KryMathTransformation& iEyeFromScene) {
    glMatrixMode(GL_MODELVIEW);
    for (const bool opaque : {true, false}) {
        // What is see-through is still hidden by opaque things in front of it, but writes no depth
        // and so cannot hide what is drawn after it.
        glDepthMask(opaque);
        KryForEachShownPrimitive(iRoot, [&](const KryShownPrimitive& iShown) {
            if (IsOpaque(iShown) == opaque)
                DrawPrimitive(iShown, iEyeFromScene);
        });
    }
    // glClear obeys this mask too: left off, the next clearing of the depth would do nothing.
    glDepthMask(GL_TRUE);
}

void DrawBackdrop(const KryPixelImage& iImage, BackdropFlips iFlips) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    UseTexture(&iImage);
    // The image is multiplied by the current colour, so one left from earlier drawing would tint
    // it.
    UseColor({});
    glBegin(GL_TRIANGLE_STRIP);
    for (const auto& [s, t] : {std::pair(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
        glTexCoord2i(iFlips.x ? 1 - s : s, iFlips.y ? 1 - t : t);
        glVertex2i(2 * s - 1, 2 * t - 1);
    }
    glEnd();
    // Drops the backdrop's depth, so that it hides nothing drawn later.
    glClear(GL_DEPTH_BUFFER_BIT);
}

// OpenGL reads the 16 coefficients column by column, so they must come in that order.
void LoadMatrix(const KryMathTransformation& iMatrix) {
    double coefficients[KryMathTransformation::kHomogeneousCoefficientCount];
    iMatrix.GetCoefficients(coefficients, KryMathTransformation::kHomogeneousCoefficientCount);
    glLoadMatrixd(coefficients);
}
