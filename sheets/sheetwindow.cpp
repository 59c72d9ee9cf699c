/*
 * Builds one exercise sheet's screen from its constant record and reveals its views on demand. The
 * constructor places the instruction panel, three hidden captions and four buttons, links the
 * buttons in the record's focus order and adds the Exit entry. A button click calls reveal, which
 * adds the group to m_revealed, shows its caption and repaints only that group's area. paintEvent
 * then draws the sheet from the record and that set. Actions registered through addContextAction
 * are collected in m_contextActions and offered on the context menu, which does not open while
 * that list is empty.
 */
#include "sheets/sheetwindow.h"

#include "drawings/sheetdata.h"
#include "sheets/sheetpainter.h"
#include "sheets/sheetsketch.h"
#include "shell/pushbutton.h"
#include "shell/stringview.h"
#include "shell/ui.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace tessavue {

// Each sentence goes through piece(), so translators see only the sentences. The CR and LF runs
// and the 35 spaces before the OR are joined in untranslated.
QString instructionText(InstructionText text)
{
    // Only the sentences are translated; the line breaks between them belong to the
    // panel's layout and stay the same in every language.
    const auto piece = [](const char* source) {
        // The context "Sheet" must match the one in each QT_TRANSLATE_NOOP below, or the extracted
        // strings would not be found at run time.
        return QCoreApplication::translate("Sheet", source);
    };
    if (text == InstructionText::Short) {
        return piece(QT_TRANSLATE_NOOP("Sheet", "Read the Introduction before starting")) +
               QStringLiteral("\r\n\r\n") +
               piece(QT_TRANSLATE_NOOP("Sheet", "Click on VIEW OBJECT.")) +
               QStringLiteral("\r\n\r\n") +
               piece(QT_TRANSLATE_NOOP("Sheet", "Draw the FONT VIEW, TOP VIEW, AND SIDE VIEW")) +
               QStringLiteral("\r\n\r\n") +
               piece(QT_TRANSLATE_NOOP("Sheet", "Click on each view to check your work."));
    }
    return piece(QT_TRANSLATE_NOOP("Sheet", "Procedure 1")) + QStringLiteral("\r\n\n") +
           piece(QT_TRANSLATE_NOOP("Sheet",
                                   "Click on VIEW OBJECT . Draw the FRONT VIEW, the TOP VIEW, "
                                   "and the SIDE VIEW before you actually click on each view.")) +
           QStringLiteral("\r\n\n\r\n") + QString(35, QLatin1Char(' ')) +
           piece(QT_TRANSLATE_NOOP("Sheet", "OR")) + QStringLiteral("\n\r\n\r") +
           piece(QT_TRANSLATE_NOOP("Sheet", "Procedure 2")) + QStringLiteral("\r\n\n") +
           piece(QT_TRANSLATE_NOOP("Sheet",
                                   "Click on FRONT, TOP and SIDE VIEWS.Draw the object in 3 "
                                   "dimensions before clicking of VIEW OBJECT.")) +
           QStringLiteral("\n\n\r\n\r");
}

// CR LF pairs are replaced before lone CRs. Example: "\n\r\n\r" becomes "\n\n\r" and then
// "\n\n\n", which is three breaks. In the other order each CR LF would turn into two breaks.
QString instructionDisplayText(InstructionText text)
{
    QString shown = instructionText(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

namespace {
// One reveal button. left and width are passed to twipsRect; the Object button ignores left and
// takes it from the sheet record.
struct ButtonSpec {
    RevealGroup group;
    const char* name;
    const char* caption;
    int left;
    int width;
};

// name becomes the widget's object name, and caption is translated in the "Sheet" context when the
// button is built.
constexpr ButtonSpec kButtons[] = {
    {RevealGroup::Object, "Command4", QT_TRANSLATE_NOOP("Sheet", "VIEW OBJECT"), 0,
     sheetgeometry::kButtonWidth},
    {RevealGroup::Front, "Command1", QT_TRANSLATE_NOOP("Sheet", "FRONT VIEW"),
     sheetgeometry::kFrontButtonLeft, sheetgeometry::kButtonWidth},
    {RevealGroup::Top, "Command2", QT_TRANSLATE_NOOP("Sheet", "TOP VIEW"),
     sheetgeometry::kTopButtonLeft, sheetgeometry::kButtonWidth},
    {RevealGroup::Side, "Command3", QT_TRANSLATE_NOOP("Sheet", "SIDE VIEW"),
     sheetgeometry::kSideButtonLeft, sheetgeometry::kSideButtonWidth},
};

struct CaptionSpec {
    CaptionSlot slot;
    RevealGroup group;
    const char* text;
};

// slot is the caption's index in both sheet.captions and m_captions, and group is the button that
// reveals it.
constexpr CaptionSpec kCaptions[] = {
    {CaptionSlot::Top, RevealGroup::Top, QT_TRANSLATE_NOOP("Sheet", "TOP VIEW")},
    {CaptionSlot::Front, RevealGroup::Front, QT_TRANSLATE_NOOP("Sheet", "FRONT VIEW")},
    {CaptionSlot::Side, RevealGroup::Side, QT_TRANSLATE_NOOP("Sheet", "SIDE VIEW")},
};

using ButtonOrder = std::array<RevealGroup, kRevealGroupCount>;

// The Tab order for the four buttons. Every FocusOrder other than ObjectSideTopFront gets Front,
// Top, Side, Object.
constexpr ButtonOrder buttonOrder(FocusOrder order)
{
    using enum RevealGroup;
    return order == FocusOrder::ObjectSideTopFront ? ButtonOrder{Object, Side, Top, Front}
                                                   : ButtonOrder{Front, Top, Side, Object};
}

// The caption index for a view group: Top 0, Front 1, anything else 2. reveal calls it only for
// groups other than Object, which has no caption.
constexpr std::size_t slotOf(RevealGroup group)
{
    return group == RevealGroup::Top ? 0 : group == RevealGroup::Front ? 1 : 2;
}

// Takes the palette by value, so the caller's palette stays unchanged. Only the background and
// text colours differ in the copy.
QPalette filled(QPalette palette, const QColor& background)
{
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}
}  // namespace

SheetWindow::SheetWindow(const ExerciseSheet& sheet, QWidget* parent)
    : Screen(toQString(sheet.name), parent), m_sheet(sheet)
{
    // Tells Qt not to clear the background before paintEvent, so paintSheetDrawing alone decides
    // every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(sheetgeometry::kContentWidthPx, sheetgeometry::kContentHeightPx);

    const bool isShort = sheet.instruction == InstructionText::Short;
    auto* panel = new QLabel(instructionDisplayText(sheet.instruction), this);
    panel->setObjectName(QStringLiteral("Label3"));
    panel->setTextFormat(Qt::PlainText);
    panel->setWordWrap(true);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel->setAutoFillBackground(true);
    // The short instruction gets a cyan-tinted panel and a bold 12-point sans-serif font. The long
    // one gets a yellow-tinted panel and the standard UI font.
    panel->setPalette(filled(palette(), isShort ? QColor(192, 255, 255) : QColor(255, 255, 192)));
    panel->setFont(isShort ? sansSerifFont(12, true) : standardUiFont());
    panel->setGeometry(twipsRect(sheet.panelLeft, sheet.panelTop,
                                 sheetgeometry::panelWidth(sheet.instruction),
                                 sheetgeometry::kPanelHeight));

    // Captions are placed from the sheet's record and then hidden; reveal shows them later.
    for (const CaptionSpec& spec : kCaptions) {
        const ViewCaption& place = sheet.captions[std::size_t(spec.slot)];
        auto* caption = new QLabel(QCoreApplication::translate("Sheet", spec.text), this);
        caption->setObjectName(QStringLiteral("Label1_%1").arg(int(spec.slot)));
        caption->setAutoFillBackground(true);
        caption->setPalette(filled(palette(), Qt::white));
        caption->setFont(sansSerifFont(12));
        caption->setAlignment(Qt::AlignTop | (place.align == CaptionAlign::Centre
                                                  ? Qt::AlignHCenter
                                                  : Qt::AlignLeft));
        caption->setGeometry(twipsRect(place.left, place.top, sheetgeometry::kCaptionWidth,
                                       sheetgeometry::kCaptionHeight));
        caption->hide();
        m_captions[std::size_t(spec.slot)] = caption;
    }

    for (const ButtonSpec& spec : kButtons) {
        auto* button = new PushButton(QCoreApplication::translate("Sheet", spec.caption), this);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setFont(sansSerifFont(12));
        // Only the VIEW OBJECT button moves from sheet to sheet; the three view buttons share
        // fixed positions.
        const int left = spec.group == RevealGroup::Object ? sheet.viewObjectLeft : spec.left;
        button->setGeometry(twipsRect(left, sheetgeometry::kButtonTop, spec.width,
                                      sheetgeometry::kButtonHeight));
        // The group is captured by value, so each button keeps revealing its own group after the
        // loop moves on.
        connect(button, &QPushButton::clicked, this, [this, g = spec.group] { reveal(g); });
        m_buttons[std::size_t(spec.group)] = button;
    }

    const ButtonOrder order = buttonOrder(sheet.focusOrder);
    // Links each neighbouring pair, so four buttons take three setTabOrder calls. Stopping at i +
    // 1 keeps order[i + 1] in range.
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(button(order[i]), button(order[i + 1]));

    QAction* exit = addMenuEntry(QCoreApplication::translate("Sheet", "Exit"),
                                 QStringLiteral("mnuexit%1").arg(sheet.number));
    connect(exit, &QAction::triggered, this, &Screen::closeScreen);

    // Built last, once the panel, captions, buttons and Exit entry already exist.
    m_sketch = new SheetSketch(this);
}

QPushButton* SheetWindow::button(RevealGroup group) const
{
    return m_buttons[std::size_t(group)];
}

QPushButton* SheetWindow::firstButton() const
{
    return button(buttonOrder(m_sheet.focusOrder).front());
}

void SheetWindow::reveal(RevealGroup group)
{
    // Revealing is one-way and idempotent: a second click on the same button does nothing and
    // triggers no repaint.
    if (m_revealed.contains(group))
        return;
    m_revealed.insert(group);
    // The Object group has no caption, so slotOf is never asked for it.
    if (group != RevealGroup::Object)
        m_captions[slotOf(group)]->show();
    // Repaints only the revealed group's bounds instead of the whole sheet.
    update(groupBounds(m_sheet, group));
}

void SheetWindow::addContextAction(QAction* action)
{
    // addAction registers the action on the sheet, so its shortcut works without the menu open,
    // but only while the focus is on the sheet or one of its children.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
    m_contextActions.append(action);
}

void SheetWindow::addContextSeparator()
{
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    // The separator is kept only in the list and not added to the widget, since it has no shortcut
    // to register.
    m_contextActions.append(separator);
}

void SheetWindow::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_contextActions.isEmpty()) {
        // An ignored event travels on to the parent widget, so a sheet without context actions
        // shows no empty menu.
        event->ignore();
        return;
    }
    showContextMenu(event->globalPos());
}

void SheetWindow::showContextMenu(const QPoint& globalPos)
{
    if (m_contextActions.isEmpty())
        return;
    // The menu lives on the stack: exec blocks until it closes, and the menu is destroyed on
    // return.
    QMenu menu(this);
    menu.addActions(m_contextActions);
    menu.exec(globalPos);
}

void SheetWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintSheetDrawing(painter, m_sheet, m_revealed);
}

void SheetWindow::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // Focus goes to the first button only on the first show; later shows leave the focus where the
    // learner left it.
    if (!m_focusPlaced) {
        m_focusPlaced = true;
        firstButton()->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace tessavue
