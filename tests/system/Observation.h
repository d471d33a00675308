#pragma once

#include "platform/objkit/QoOpt.h"
#include "platform/objkit/QoUnknownPtr.h"
#include "platform/visbase/VisRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class KryRep;
class QoSUIInteractionContext;
class Stage;

/// Null without a scenario, and for a scenario without a model.
QoUnknownPtr<QoSUIInteractionContext> ContextOf(const Stage& iStage);

struct ShownText {
    std::string text;
    /// At the middle of the text.
    KryMathTransformation sceneFromText;
};

/// Those of the first display; none outside multipipe mode.
std::vector<ShownText> TextsShownOn(const Stage& iStage);

bool IsFinite(const VisFrustum& iFrustum);
/// A renderer can draw through it: near > 0, far > near, left < right and bottom < top.
bool HasDepthAndWindow(const VisFrustum& iFrustum);

/// For as long as it lives, it is the stage's renderer, and looks at every matrix that it is given. Make it before the
/// scenario is activated, while the scene holds only the host's model.
class MatrixInspector final : public VisRenderer {
public:
    explicit MatrixInspector(Stage& ioStage);
    MatrixInspector(const MatrixInspector&) = delete;
    ~MatrixInspector() override;

    /// Of the model as it stands, and of all cameras and reps drawn so far; each frustum has depth and a window too.
    testing::AssertionResult AllAreFinite() const;
    /// How often the first view of a draw has differed from that of the draw before.
    int ViewChanges() const { return m_viewChanges; }
    /// How often the host's model has been drawn elsewhere than in the draw before.
    int ModelMoves() const { return m_modelMoves; }

    void BeginFrame() override { m_isFirstView = true; }
    void Render(const VisView& iView) override;

private:
    void InspectReps(const Kry3DViewpoint& iViewpoint);

    Stage& m_stage;
    std::string m_fault;
    bool m_isFirstView = true;
    KryMathTransformation m_lastView;
    int m_viewChanges = 0;
    const KryRep* m_model = nullptr; ///< one of its leaves
    QoOpt<KryMathTransformation> m_sceneFromModel;
    int m_modelMoves = 0;
};
