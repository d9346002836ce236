// The panel's style sheet.
#include "ClusterInfoWidget.h"

namespace {

// Picked for Drawer mode: a white panel with a hairline on its left and top edges. The order
// inside the first rule matters, because border: none resets all four sides and, placed last,
// would wipe out both lines. Adjacent literals join without a separator, so each rule has to end
// with its own brace.
constexpr char DrawerSheet[] =
    "ClusterInfoWidget{background: #FFFFFF;border: none;border-left: 1px solid #F5F5F5;border-top: 1px solid #F5F5F5;}"
    "ClusterInfoWidget QListView{background-color:#009265;border: 1px soild #009265;}"
    "ClusterInfoWidget QScrollArea {background: #FFFFFF;border: none;}";

// Picked for any mode other than Drawer. It has one rule more: the child with the object name
// innerWidget turns grey, #F3F3F3, while the panel and its scroll areas stay white. A rule that
// both modes need belongs in CommonSheet, since this sheet and DrawerSheet are never joined.
constexpr char InnerSheet[] = "ClusterInfoWidget{background: #FFFFFF;border: 1px;}"
                              "ClusterInfoWidget QWidget#innerWidget{background: #F3F3F3;border: none;}"
                              "ClusterInfoWidget QListView {background: #009265;border: none;}"
                              "ClusterInfoWidget QScrollArea {background: #FFFFFF;border: none;}";

// A rule with # finds its widget by object name, so renaming the widget in code silently drops its
// look. A pressed button under the mouse is hovered too, and of two rules of equal weight the
// later wins, so :pressed has to follow :hover: sentMsgBtn goes from #30BA78 to #59C793 to
// #2BA76B, and with the two swapped it would keep #59C793 while held down. A :focus rule replaces
// only the border and leaves the font and colour of the base rule.
constexpr char CommonSheet[] =
    "ClusterInfoWidget VyrTextLineEdit#nameEdit{border: none;font-size: 12px;font-weight: 400;color: #232323;border-radius: 2px;}"
    "ClusterInfoWidget VyrTextLineEdit#valueLineEdit{border: none;font-size: 12px;font-weight: 400;color: #111111;}"
    "ClusterInfoWidget VyrTextLineEdit#nameEdit:focus{border: 1px solid #009265;}"
    "ClusterInfoWidget VyrTextLineEdit#valueLineEdit:focus{border: 1px solid #7F8193;}"
    "ClusterInfoWidget QPushButton#qrBtn{background: transparent;border: none;color: #666666;font-size: 12px;}"
    "ClusterInfoWidget QPushButton#idDescBtn{background: transparent;border: none;color: #30BA78;font-size: 12px;}"
    "ClusterInfoWidget QPushButton#shareBtn{background: transparent;border: none;image: url(':/im/images/userinfo/share_person_normal.svg');}"
    "ClusterInfoWidget QPushButton#shareBtn:hover{image: url(':/im/images/userinfo/share_person_pressed.svg');}"
    "ClusterInfoWidget QPushButton#shareBtn:pressed{image: url(':/im/images/userinfo/share_person_pressed.svg');}"
    "ClusterInfoWidget QPushButton#dissolveBtn{background: transparent;border: none;image: url(':/im/images/userinfo/diss_cluster_normal.svg');}"
    "ClusterInfoWidget QPushButton#dissolveBtn:hover{image: url(':/im/images/userinfo/diss_cluster_pressed.svg');}"
    "ClusterInfoWidget QPushButton#dissolveBtn:pressed{image: url(':/im/images/userinfo/diss_cluster_pressed.svg');}"
    "ClusterInfoWidget QPushButton#quitClusterBtn{background: transparent;border: none;image: url(':/im/images/userinfo/quit_cluster_normal.svg');}"
    "ClusterInfoWidget QPushButton#quitClusterBtn:hover{image: url(':/im/images/userinfo/quit_cluster_pressed.svg');}"
    "ClusterInfoWidget QPushButton#quitClusterBtn:pressed{image: url(':/im/images/userinfo/quit_cluster_pressed.svg');}"
    "ClusterInfoWidget QGroupBox{border: none;border-top: 1px solid #E7E6E7;font-size: 14px;color: #111111;font-weight: 500;margin-top: 23px;}"
    "ClusterInfoWidget QGroupBox:title{left:-3px;subcontrol-position: top left;subcontrol-origin: margin;}"
    "ClusterInfoWidget QCheckBox{border: none;font-size: 12px;color: #666666;}"
    "ClusterInfoWidget QCheckBox::indicator {width: 16px;height: 16px;}"
    "ClusterInfoWidget QLabel#descLabel {font-size: 12px;color: #232323;}"
    "ClusterInfoWidget QLabel#briefLabel {font-size: 12px;color: #999999;}"
    "ClusterInfoWidget QLabel#valueLabel {font-size: 12px;color: #111111;}"
    "ClusterInfoWidget QLabel#emptyLabel {font-size: 12px;color: #111111;qproperty-alignment: 'AlignCenter';}"
    "ClusterInfoWidget QWidget#headerWidget {border: none;background: transparent;}"
    "ClusterInfoWidget QPushButton#sentMsgBtn{background-color: #30BA78;border-radius: 2px;font-size: 12px;color: #FFFFFF;}"
    "ClusterInfoWidget QPushButton#sentMsgBtn:hover{background-color: #59C793;}"
    "ClusterInfoWidget QPushButton#sentMsgBtn:pressed{background-color: #2BA76B;}"
    "ClusterInfoWidget QPushButton#tmpLessonBtn{background-color: #FF6741;border-radius: 2px;font-size: 12px;color: #FFFFFF;}"
    "ClusterInfoWidget QPushButton#tmpLessonBtn:hover{background-color: #FF8567;}"
    "ClusterInfoWidget QPushButton#tmpLessonBtn:pressed{background-color: #FF8567;}"
    "ClusterInfoWidget QLineEdit#searchEdit{background-color: #FFFFFF;border: 1px solid #D3D3D3;border-radius: 4px;font-size: 12px;color: #232323;}"
    "ClusterInfoWidget QLineEdit#searchEdit:focus{border: 1px solid #009265;}"
    "ClusterInfoWidget QPushButton#addBtn{background: transparent;border: none;image: url(':/common/images/common/add_normal.svg');}"
    "ClusterInfoWidget QPushButton#addBtn:hover{image: url(':/common/images/common/add_hover.svg');}"
    "ClusterInfoWidget QPushButton#addBtn:pressed{image: url(':/common/images/common/add_pressed.svg');}"
    "ClusterInfoWidget QLineEdit#searchEdit QToolButton {background: transparent;border: none;image: url(':/common/images/common/btn_del_normal.svg');}"
    "ClusterInfoWidget QLineEdit#searchEdit QToolButton:hover {image: url(':/common/images/common/btn_del_hover.svg');}"
    "ClusterInfoWidget QLineEdit#searchEdit QToolButton:pressed {image: url(':/common/images/common/btn_del_pressed.svg');}";

} // namespace

// Builds the complete sheet for one mode and returns it without applying it. A mode added later
// gets InnerSheet unless the choice below is extended.
QString ClusterInfoWidget::styleSheetFor(Mode mode)
{
    // Each byte becomes one character, so the sheets have to stay within Latin-1: a font name in
    // UTF-8 would come out garbled. CommonSheet goes last, and so wins over a mode rule of equal
    // weight.
    return QString::fromLatin1(mode == Drawer ? DrawerSheet : InnerSheet) + QLatin1String(CommonSheet);
}
