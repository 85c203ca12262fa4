/*
 * Builds the scanner panel as two pages side by side: the information page in place, and the
 * camera page one canvas width to its right. `panel.pages` is the switch that slides both to the
 * left by that width and back. The buttons and the camera's events are wired to the panel's
 * methods. The camera object starts hidden, and the panel switches it on and off.
 */
#include "screens/card_page.h"
#include "screens/overlays/qr_code_panel.h"

namespace {

constexpr float CodeIconSide = 280;
constexpr float FinderSide = 590;
constexpr float FinderFrame = 8;
constexpr float SweepSeconds = 1.4f;

Piece InformationPage(QRCodePanel& panel) {
    return CardPage({Piece(), "Davet kodunu okut", Label("İlk siparişin bir restoranın davetiyle başlar.")},
                    {
                        Row({Icon("qr_code_scanner", color::Ink, CodeIconSide)}).Along(Align::Centre),
                        Point("storefront", "Sevdiğin bir restorandan QR kodlu davetini iste."),
                        Point("photo_camera", "Kodu kamerana göster; bir kez okutman yeter."),
                        Point("restaurant", "Mahallendeki tüm restoranlardan sipariş ver."),
                        Space(0),
                        MainButton("Kamerayı aç").OnPress([&panel] { panel.RunQRCode(true); }),
                    });
}

Piece Sweep() {
    return Piece("Sweep")
        .Size(FinderSide - 2 * space::Text, FinderFrame)
        .Fill(color::Gold, corner::Round)
        .Centred()
        .Do([](SceneObject& line) {
            // The line runs from `reach` above the centre to `reach` below it in 1.4 seconds, and
            // is back after 2.8. Ending where it began, the loop has no jump. `reach` is half the
            // finder, 295, less the same margin that shortens the line at each end.
            const float reach = FinderSide / 2 - space::Text;
            AddLoop(line, {SlideY(line, {{0, reach}, {SweepSeconds, -reach}, {2 * SweepSeconds, reach}})});
        });
}

Piece Finder(QRCodePanel& panel) {
    Piece camera = Stack({Piece("Preview").With<RawImage>([](RawImage& image) { image.fit = Fit::Cover; }), Sweep()})
                       .Named("Camera")
                       .Clipped(corner::Sheet)
                       .With<CamController>([&panel](CamController& cam) {
                           // The preview is looked up among the children, so the `RawImage` has to
                           // stay inside this stack.
                           cam.preview = cam.object().GetInChildren<RawImage>(true);
                           cam.OnCodeFinished.Add(&panel, &QRCodePanel::OnCodeFinished);
                           cam.OnFault.Add(&panel, &QRCodePanel::OnCameraFault);
                       })
                       .Hidden()
                       .Keep(panel.camera);
    // The frame stands beside the camera, not in it, so it remains when the camera is hidden and
    // isn't cut by the camera's clipping. The inset of -1 makes it overhang by one unit on each
    // side: 592 around a square of 590.
    return Stack({camera, Piece("Frame").Outline(color::Gold, corner::Sheet, FinderFrame).Inset(Insets::All(-1))})
        .Square(FinderSide)
        .Fill(color::Ink, corner::Sheet);
}

Piece CameraPage(QRCodePanel& panel) {
    return Column({
                      Label("Kodu çerçeveye getir", style::SheetTitle.In(color::Paper)),
                      Finder(panel),
                      Label("Kod görününce kendiliğinden okunur.", style::Body.In(color::Line)),
                  })
        .Across(Align::Centre)
        .Along(Align::Centre)
        .Spacing(space::Text)
        .Fill(color::InkRaised)
        .Do([](SceneObject& page) { page.rect.anchoredPosition = {CanvasSize().x, 0}; });
}

} // namespace

void BuildQRCodePanel(SceneObject& object) {
    auto& panel = object.Add<QRCodePanel>();
    Piece pages = Stack({InformationPage(panel), CameraPage(panel)}).Do([&](SceneObject& both) {
        panel.pages = AddSwitch(both, {SlideX(both, {{0, 0}, {motion::Snap, -CanvasSize().x}})});
    });
    // One close button over both pages stays in its corner as they slide: each page's own would show two at once.
    AddPanelView(panel, Stack({pages, CloseButton().OnPress([&panel] { panel.RunQRCode(false); })}));
}
