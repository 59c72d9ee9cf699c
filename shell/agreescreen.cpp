#include "shell/agreescreen.h"

#include "platform/files.h"
#include "shell/statefile.h"
#include "shell/pushbutton.h"
#include "shell/ui.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace tessavue {

QString agreementText(QByteArrayView raw)
{
    QString text;
    text.reserve(raw.size() + raw.size() / 16);
    qsizetype lineStart = 0;
    const auto endLine = [&](qsizetype end) {
        text += QString::fromLocal8Bit(raw.sliced(lineStart, end - lineStart));
        text += QLatin1String("\r\n");
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' || raw[i] == '\n') {
            endLine(i);
            if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
                ++i;
            lineStart = i + 1;
        }
    }
    if (lineStart < raw.size())
        endLine(raw.size());
    return text;
}

QString readAgreementText(const QString& path)
{
    const std::optional<QByteArray> raw = readRegularFile(path, kAgreementReadCap);
    if (!raw) {
        qCWarning(lcState) << "no agreement text:" << path << "is missing or not a regular file";
        return {};
    }
    return agreementText(*raw);
}

namespace {

// A paragraph is laid out whole, at a cost that grows faster than its length: one
// line of a megabyte kept the screen from answering for half a minute. No real
// licence has a line this long, and the box wraps far sooner, so a longer line is
// shown in pieces, broken after a blank where there is one.
constexpr qsizetype kLongestShownLine = 1000;

// The text as the box shows it: CR LF as one line break (a lone CR would not break),
// overlong lines in pieces.
QString shownAgreement(const QString& agreementText)
{
    QString shown;
    shown.reserve(agreementText.size());
    for (QStringView line : QStringView(agreementText).split(u"\r\n")) {
        while (line.size() > kLongestShownLine) {
            qsizetype cut = line.first(kLongestShownLine).lastIndexOf(u' ') + 1;
            if (cut <= 0)
                cut = kLongestShownLine;
            shown += line.first(cut);
            shown += u'\n';
            line = line.sliced(cut);
        }
        shown += line;
        shown += u'\n';
    }
    shown.chop(1);  // the split's last piece follows the final line end
    return shown;
}

}  // namespace

AgreeScreen::AgreeScreen(const QString& agreementText, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmAgree"));
    setWindowTitle(QCoreApplication::translate("Agreement", "License"));
    setFont(standardUiFont());
    setFixedSize(twipsToPixels(9420), twipsToPixels(8490));

    const QColor paper = Qt::white;  // the title-bar text colour of the standard scheme

    auto* title =
        new QLabel(QCoreApplication::translate("Agreement", "Software License Agreement"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setGeometry(twipsRect(2400, 240, 3855, 495));
    title->setFont(sansSerifFont(12, true));
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* notice = new QLabel(
        QString(40, QLatin1Char(' ')) +
            QCoreApplication::translate(
                "Agreement", "You must read the License Agreement in order to continue."),
        this);
    notice->setObjectName(QStringLiteral("Label2"));
    notice->setGeometry(twipsRect(-1200, 720, 11895, 375));
    notice->setFont(sansSerifFont(9.75, true));
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice->setAutoFillBackground(true);
    QPalette noticePalette = notice->palette();
    noticePalette.setColor(QPalette::Window, paper);
    notice->setPalette(noticePalette);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setGeometry(twipsRect(1200, 1440, 7095, 4695));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setReadOnly(true);
    m_text->setTabChangesFocus(true);
    m_text->setAccessibleName(QCoreApplication::translate("Agreement", "License Agreement"));
    QPalette textPalette = m_text->palette();
    textPalette.setColor(QPalette::Base, paper);
    m_text->setPalette(textPalette);
    m_text->setPlainText(shownAgreement(agreementText));

    m_accept = new QRadioButton(
        QCoreApplication::translate("Agreement", "I accept terms of the  License."), this);
    m_accept->setObjectName(QStringLiteral("Option1"));
    m_accept->setGeometry(twipsRect(3480, 6360, 2655, 255));
    auto* refuse = new QRadioButton(
        QCoreApplication::translate("Agreement", "I do not accept terms of the  License."), this);
    refuse->setObjectName(QStringLiteral("Option2"));
    refuse->setGeometry(twipsRect(3480, 6720, 3255, 255));

    auto* next = new PushButton(QCoreApplication::translate("Agreement", "Next >"), this);
    next->setObjectName(QStringLiteral("Command1"));
    next->setGeometry(twipsRect(2640, 7200, 1815, 615));
    auto* cancel = new PushButton(QCoreApplication::translate("Agreement", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setGeometry(twipsRect(4920, 7200, 1575, 615));

    m_focusOrder = {m_text, m_accept, refuse, next, cancel};
    m_text->setFocus();

    connect(next, &QPushButton::clicked, this, &AgreeScreen::next);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool AgreeScreen::focusNextPrevChild(bool forward)
{
    // Qt makes a group of exclusive option buttons a single Tab stop; here the Tab key
    // visits each of them, so the order is walked by hand.
    const auto current = std::find(m_focusOrder.begin(), m_focusOrder.end(), focusWidget());
    if (current == m_focusOrder.end())
        return QWidget::focusNextPrevChild(forward);
    const std::size_t count = m_focusOrder.size();
    const std::size_t index = std::size_t(current - m_focusOrder.begin());
    m_focusOrder[(index + (forward ? 1 : count - 1)) % count]->setFocus(
        forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void AgreeScreen::next()
{
    m_decided = true;
    if (m_accept->isChecked())
        emit accepted();
    else
        emit declined();
}

void AgreeScreen::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!m_decided) {
        m_decided = true;
        emit declined();
    }
}

}  // namespace tessavue
