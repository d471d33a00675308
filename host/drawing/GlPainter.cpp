/*
 * Paints one view into a picture through an off-screen OSMesa context. The order counts: the
 * surroundings clear colour and depth, the scene is drawn over them with the view's own frustum,
 * and the overlays go last with the depth test off. OpenGL writes straight into the pixels of an
 * oversized picture, so the context is finished and gone before that picture is shrunk. The
 * drawing steps share the state of the current context.
 */
#include "drawing/GlPainter.h"

#include "drawing/GlPrimitives.h"
#include "platform/pixkit/KryPixelImageManager.h"
#include "platform/scenekit/environment/KryVisInfiniteEnvironmentExtendedData.h"
#include "platform/visbase/Kry2DViewpoint.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/VisRenderer.h"

#include <GL/osmesa.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kLongerSide = 1280;
/// Pictures are drawn this many times larger, and shrunk, to smooth their edges.
constexpr int kOversampling = 2;
constexpr int kDepthBits = 24;

/// An OpenGL context that draws into a picture for as long as it lives.
class Canvas {
public:
    // OSMesa keeps the address of the pixels, so the picture must outlive the canvas.
    explicit Canvas(Picture& ioPicture) : m_context(OSMesaCreateContextExt(OSMESA_RGBA, kDepthBits, 0, 0, nullptr)) {
        // When this throws, ~Canvas() does not run, but m_context is already built and still frees
        // the context.
        if (!m_context || !OSMesaMakeCurrent(m_context.get(), ioPicture.At(0, 0).data(), GL_UNSIGNED_BYTE,
                                             ioPicture.Width(), ioPicture.Height()))
            throw std::runtime_error("cannot create an OpenGL context");
        // OSMesa puts the bottom row first by default, while a Picture starts with its top row.
        OSMesaPixelStore(OSMESA_Y_UP, 0);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // The width counts in pixels of the large picture: 3 there become 1.5 after shrinking.
        glLineWidth(1.5F * kOversampling);
    }

    // Commands may still be pending, and must reach the pixels before the picture is read.
    ~Canvas() { glFinish(); }

private:
    struct Destroyer {
        void operator()(OSMesaContext iContext) const { OSMesaDestroyContext(iContext); }
    };

    std::unique_ptr<osmesa_context, Destroyer> m_context;
};

// Leaves writing to alpha switched off, so that blending cannot change the alpha of 1 set here and
// the picture stays opaque. The mask is opened first because glClear obeys it too.
void Clear(float iRed, float iGreen, float iBlue) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(iRed, iGreen, iBlue, 1.0F);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
}

void Clear(const KryColor& iColor) {
    const float full = KryColor::kFull;
    Clear(iColor.red / full, iColor.green / full, iColor.blue / full);
}

/// How a shader turns its image: "u_Flip" mirrors it in x when its first value is 1, and in y when its second is.
BackdropFlips FlipsOf(const KryVisShader& iShader) {
    const auto found = iShader.parameters.find("u_Flip");
    // A missing parameter, or one that holds something other than a pair, means no flip.
    const auto* const flip =
        found == iShader.parameters.end() ? nullptr : std::get_if<KryVisShader::Pair>(&found->second);
    return flip ? BackdropFlips{.x = (*flip)[0] != 0.0F, .y = (*flip)[1] != 0.0F} : BackdropFlips{};
}

/// Of a shader, only an image that it keeps in memory is shown: a camera's picture.
void DrawShaderImage(const KryVisShader& iShader) {
    for (const auto& [name, value] : iShader.parameters) {
        const auto* const imageName = std::get_if<KryUnicodeString>(&value);
        if (const auto image = imageName ? KryPixelImageManager::GetInstance().Find(*imageName) : nullptr)
            DrawBackdrop(*image, FlipsOf(iShader));
    }
}

/// Covers the viewport with colours that run from the top to the bottom.
void DrawGradient(const VisBackgroundColor& iTop, const VisBackgroundColor& iBottom) {
    Clear(iTop.red, iTop.green, iTop.blue);
    if (iTop == iBottom)
        return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_TRIANGLE_STRIP);
    for (const auto& [color, y] : {std::pair(iBottom, -1), {iTop, 1}}) {
        glColor3f(color.red, color.green, color.blue);
        glVertex2i(-1, y);
        glVertex2i(1, y);
    }
    glEnd();
    // The strip lies at about depth 0.5 and would hide whatever part of the scene is farther than
    // that.
    glClear(GL_DEPTH_BUFFER_BIT);
}

void DrawSurroundings(const KryGraphicWindow& iWindow) {
    const KryVuzViewer& viewer = *iWindow.GetViewer();
    DrawGradient(viewer.GetBackgroundColor(), viewer.GetBackgroundBottomColor());
    const KryVisInfiniteEnvironmentExtendedData surroundings = iWindow.ComputeResultEnvironment();
    // An exclusive colour wipes out the gradient. The backgrounds then follow in their order, and
    // a colour among them covers all that came before it.
    if (surroundings.overloadBg == KryVisInfiniteEnvironmentExtendedData::OverloadBg::Exclusive)
        Clear(surroundings.overloadBgColor);
    for (const KryVisBackgroundEnvExtendedData& background : surroundings.backgrounds) {
        if (const auto* const color = std::get_if<KryColor>(&background))
            Clear(*color);
        else
            DrawShaderImage(std::get<KryVisShaderBackgroundEnvData>(background).shader);
    }
}

void DrawScene(const VisView& iView) {
    const auto& [left, right, bottom, top, nearDistance, farDistance] = iView.frustum;
    // Without any depth between near and far the scene is left out, but the surroundings and
    // overlays are still drawn.
    if (farDistance <= nearDistance)
        return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (iView.projectionType == KryProjectionType::Perspective)
        glFrustum(left, right, bottom, top, nearDistance, farDistance);
    else
        glOrtho(left, right, bottom, top, nearDistance, farDistance);

    DrawRep(*iView.viewpoint->GetBag(), iView.eyeFromScene);
    if (iView.secondViewpoint) {
        // Only the depth is cleared: the second scene covers the first wherever they overlap,
        // however far away it is.
        glClear(GL_DEPTH_BUFFER_BIT);
        DrawRep(*iView.secondViewpoint->GetBag(), iView.eyeFromScene);
    }
}

void DrawOverlays(const VisView& iView, double iAspect) {
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is the height of the picture and the origin is its centre: at an aspect of 1.6, x
    // runs from -0.8 to 0.8.
    glOrtho(-iAspect / 2.0, iAspect / 2.0, -0.5, 0.5, -1.0, 1.0);
    for (const Kry2DViewpoint* const overlay : iView.overlays) {
        const KryMathPoint2D& origin = overlay->GetOrigin();
        DrawRep(*overlay->GetBag(), KryMathTransformation::Translation({origin.x, origin.y, 0.0}));
    }
}

double AspectOf(const VisFrustum& iFrustum) {
    constexpr double kMostOblong = 10.0;
    // A frustum without height divides by zero, and the infinity or NaN that results gives a
    // square. An aspect of 20 is cut to 10, so the shorter side never falls below 128 pixels.
    const double aspect = std::abs((iFrustum.right - iFrustum.left) / (iFrustum.top - iFrustum.bottom));
    return std::isfinite(aspect) ? std::clamp(aspect, 1.0 / kMostOblong, kMostOblong) : 1.0;
}

} // namespace

/// OSMesa never frees its frame buffers' records, which a build with the leak sanitizer is told here.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libOSMesa";
}

// Keeps the leak sanitizer from listing the suppressions that it used.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

Picture PaintView(const VisView& iView) {
    const double aspect = AspectOf(iView.frustum);
    // An aspect of 1.6 gives 1280 by 800 pixels, one of 0.5 gives 640 by 1280.
    const auto width = static_cast<int>(std::lround(kLongerSide * std::min(aspect, 1.0)));
    const auto height = static_cast<int>(std::lround(kLongerSide / std::max(aspect, 1.0)));
    Picture large(width * kOversampling, height * kOversampling);
    {
        const Canvas canvas(large);
        DrawSurroundings(*iView.window);
        DrawScene(iView);
        DrawOverlays(iView, aspect);
    }
    return large.Resized(width, height);
}
