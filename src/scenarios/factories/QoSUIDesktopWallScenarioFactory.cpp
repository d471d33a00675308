/*
 * Collects the settings of a desktop wall in one configuration and builds walls over it. Setters
 * that take a measure test it first: a refused value is reported and leaves the earlier setting in
 * place, while the others pass their argument straight on. Nothing is built until Build, which
 * hands the configuration to a new wall.
 */
#include "scenarios/factories/QoSUIDesktopWallScenarioFactory.h"

#include "configuration/QoSUIDesktopWallScenarioConfiguration.h"
#include "configuration/QoSUISettings.h"
#include "platform/objkit/KryModeler.h"
#include "platform/visbase/KryVuzViewer.h"
#include "scenarios/QoSUIEntryPoints.h"
#include "scenarios/factories/QoSUIFactoryEntry.h"
#include "scenarios/wall/QoSUIScenarioWall.h"

QO_BIND_BOA(QoISUIDesktopWallScenarioFactory, QoSUIDesktopWallScenarioFactory);

QoUnknownPtr<QoSUIDesktopWallScenarioFactory> QoSUIDesktopWallScenarioFactory::Create(KryVuzViewer* iViewer) {
    const QoUnknownPtr<KryVuzViewer> viewer = qoRetain(iViewer);
    if (!QO_CHECK(viewer.Get()))
        return {};
    return qoAdopt(new QoSUIDesktopWallScenarioFactory(viewer, QoSUIDesktopWallScenarioConfiguration::Create()));
}

// Refuses 0 and below. An unlikely distance above 0 is another matter: it is stored first and only
// then remarked on, so the message that it is taken holds true.
void QoSUIDesktopWallScenarioFactory::PupillaryDistance(int iDist) {
    if (!QO_CHECK(iDist>0)) {
        qoRecordRefusedSetting("PupillaryDistance", iDist, "an eye distance above 0 mm");
        return;
    }
    m_conf->PupillaryDistance(iDist);
    qoTellUnlikelyEyeDistance("PupillaryDistance", iDist, "it is taken, and the eyes are placed that far apart");
}

void QoSUIDesktopWallScenarioFactory::ScreenEyeDistance(int iScreenEyeDistance) {
    if (QO_CHECK(iScreenEyeDistance>0))
        m_conf->ScreenEyeDistance(iScreenEyeDistance);
    else
        qoRecordRefusedSetting("ScreenEyeDistance", iScreenEyeDistance,
                               "a distance from the eyes to the screen above 0 cm, such as 50");
}

// The two sides are stored together or not at all. ScreenSize(640, 0) passes the first check and
// fails the second, so the message shows 640 x 0 mm and the former size stays whole.
void QoSUIDesktopWallScenarioFactory::ScreenSize(int iScreenWidth, int iScreenHeight) {
    if (QO_CHECK(iScreenWidth>0) && QO_CHECK(iScreenHeight>0))
        m_conf->ScreenSize(iScreenWidth, iScreenHeight);
    else
        qoRecordRefusedSetting("ScreenSize",
                               KryUnicodeString::BuildFromNum(iScreenWidth) + " x " +
                                   KryUnicodeString::BuildFromNum(iScreenHeight) + " mm",
                               "a width and a height above 0 mm, such as 640 x 512");
}

void QoSUIDesktopWallScenarioFactory::ActiveStereoscopy(bool iOn) {
    m_conf->ActiveStereoscopy(iOn);
}

void QoSUIDesktopWallScenarioFactory::DefaultNavigation(DesktopWallNavMode iMode) {
    m_conf->DefaultNavigation(iMode);
}

// qoAcceptsMeasure decides; the texts give it the condition and the wording for the user.
void QoSUIDesktopWallScenarioFactory::NavigationSpeed(double iSpeed) {
    if (qoAcceptsMeasure("NavigationSpeed", iSpeed, "iSpeed>0.", "a navigation speed above 0"))
        m_conf->NavigationSpeed(iSpeed);
}

void QoSUIDesktopWallScenarioFactory::AutoScale() {
    m_conf->AutoScale();
}

void QoSUIDesktopWallScenarioFactory::ManualScale(float iScale) {
    if (qoAcceptsMeasure("ManualScale", iScale, "iScale>0.", "a model scale above 0"))
        m_conf->ManualScale(iScale);
}

QoISUIScenarioWall_var QoSUIDesktopWallScenarioFactory::BuildScenario() const {
    return Build();
}

// The viewer is not passed on: the wall is made from the configuration alone.
QoUnknownPtr<QoSUIScenarioWall> QoSUIDesktopWallScenarioFactory::Build() const {
    return qoMake<QoSUIScenarioWall>(m_conf);
}

// The caller owns the one reference to the factory returned, or gets null.
QoISUIDesktopWallScenarioFactory* QoSUIDesktopWallScenarioFactory_Create(KryVuzViewer* iViewer) {
    return qoCreateFactoryForHost<QoSUIDesktopWallScenarioFactory>(iViewer);
}
