// The picture area of the timer/counter window: two channel tabs over two
// output diagrams in one rectangle (the one in front is seen), and the
// download picture under them.
#include "editor_timer_counter/frmModeSetting_J4.h"

#include "editor_timer_counter/diagram_names.h"
#include "editor_common/picture_area.h"
#include "platform/twips.h"

#include <QFrame>

namespace varn {

namespace {

using platform::toTwips;

} // namespace

// Joins the three numbers into a resource name: function 1, code 0, flag 0 gives
// "610/image_1_0_0_0".
QString fDiagramName_J2(int function, int code, int flag)
{
    return QStringLiteral("610/image_%1_%2_%3_0").arg(function).arg(code).arg(flag);
}

QString fDiagramName_J4(std::uint8_t function, std::uint8_t input, std::uint8_t output)
{
    // Functions 3 and 4 share group 0; every other function maps to function − 4 (5 → 1, 8 → 4).
    // Inputs of 2 and above share class 2, and the output is written as one upper-case hex digit:
    // function 6, input 3, output 11 gives "620/image_2_2_B_1".
    const int group = (function == 3 || function == 4) ? 0 : function - 4;
    const int inputClass = input < 2 ? input : 2;
    return QStringLiteral("620/image_%1_%2_%3_1")
        .arg(group)
        .arg(inputClass)
        .arg(QString::number(output, 16).toUpper());
}

void frmModeSetting_J4::ArrangePictureArea()
{
    const int picLeft = toTwips(Picture2->x());
    const int picTop = toTwips(Picture2->y());
    const int picWidth = toTwips(Picture2->width());
    const int picHeight = toTwips(Picture2->height());

    // The download picture fills what remains below the picture area, 150 twips under it.
    const int downloadHeight = toTwips(Shape1[1]->height()) - toTwips(Shape1[2]->height()) - 150;
    fSetTwipsGeometry(ImageDownload, picLeft, picTop + picHeight + 150, picWidth, downloadHeight);
    ImageDownload->setResPicture(QStringLiteral("IMAGE_DOWNLOAD_E"));

    // Each tab takes half the width less 100, and B starts where A ends, after a 100-twip margin.
    const int tabWidth = picWidth / 2 - 100;
    const int tabHeight = 615;
    fSetTwipsGeometry(ImageCH_A, 100, 100, tabWidth, tabHeight);
    ImageCH_A->setResPicture(QStringLiteral("IMAGE_CHA_B"));
    fSetTwipsGeometry(ImageCH_B, 100 + tabWidth, 100, tabWidth, tabHeight);
    ImageCH_B->setResPicture(QStringLiteral("IMAGE_CHB_G"));

    const int outTop = 100 + tabHeight + 100;
    // The diagram starts 100 below the tabs; its height subtracts the tab and 300 twips of margins
    // (100 above the tabs, 100 between, 100 below).
    fSetTwipsGeometry(Image_Output_A, 100, outTop, picWidth - 200, picHeight - tabHeight - 300);
    // Both diagrams share one rectangle, so the one raised last is the one seen.
    Image_Output_B->setGeometry(Image_Output_A->geometry());
}

void frmModeSetting_J4::optPic_Click(int Index)
{
    // Only the chosen tab's picture is set here; raising brings its diagram in front of the other.
    if (Index == 0) {
        Image_Output_A->raise();
        ImageCH_A->setResPicture(QStringLiteral("IMAGE_CHA_B"));
    } else {
        Image_Output_B->raise();
        ImageCH_B->setResPicture(QStringLiteral("IMAGE_CHB_B"));
    }
}

bool frmModeSetting_J4::isOutputInFront(int channel) const
{
    return channel == 0 ? fIsInFront(Image_Output_A, Image_Output_B) : fIsInFront(Image_Output_B, Image_Output_A);
}

void frmModeSetting_J4::ShowOutputPicture_J4(
    std::uint8_t function, std::uint8_t input, std::uint8_t output, std::uint8_t channel)
{
    // Any nonzero channel draws into B.
    ImageControl* target = channel != 0 ? Image_Output_B : Image_Output_A;
    target->showDiagram(fDiagramName_J4(function, input, output));
}

void frmModeSetting_J4::ShowOutputPicture_J2(int function, int code, int flag)
{
    Image_Output_A->showDiagram(fDiagramName_J2(function, code, flag));
}

} // namespace varn
