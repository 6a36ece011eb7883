#include "monitor/frmMonitoring.h"

#include "base/errors.h"
#include "base/identity.h"
#include "base/main_window.h"
#include "base/savefile_all.h"
#include "base/shared_state.h"
#include "editor_common/ImageControl.h"
#include "editor_common/settings_family.h"
#include "editor_common/window_commands.h"
#include "link/link.h"
#include "monitor/frmLogging.h"
#include "monitor/lcd_panel.h"
#include "monitor/lcd_pictures.h"
#include "monitor/monitor_start.h"
#include "monitor/poll_status.h"
#include "platform/clock.h"
#include "platform/strings.h"
#include "platform/twips.h"
#include "platform/ui_seam.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QStringList>
#include <QTimer>

#include <algorithm>

namespace varn {

namespace {

using platform::twips;

// The poll tick while the instrument answers.
constexpr int kPollTickMs = 5;

frmMonitoring* g_monitor = nullptr;
std::function<QDateTime()> g_now;

const QColor kFormBack(212, 208, 200);
const QColor kFrameBack(192, 192, 192);
const QColor kAreaBack(64, 64, 64);
const QColor kInfoBack(128, 128, 128);
const QColor kLabelText(224, 224, 224);

QRect twipsRect(int left, int top, int width, int height)
{
    return { twips(left), twips(top), twips(width), twips(height) };
}

void setBackground(QWidget* w, const QColor& c, QPalette::ColorRole role = QPalette::Window)
{
    QPalette pal = w->palette();
    pal.setColor(role, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The black LCD area of a panel: it paints the panel's picture controls and
// repaints the places of those that a drawing or a clearing changed, so a
// poll that read the same values paints nothing and one digit that moved
// repaints one digit.
class LcdArea : public QWidget {
public:
    LcdArea(int panel, QWidget* parent)
        : QWidget(parent)
        , m_panel(panel)
    {
        setObjectName(panel == 0 ? QStringLiteral("picLcd_A") : QStringLiteral("picLcd_B"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        owner(panel) = this;
        LcdPanel(panel).onChange = [this] { updateChanged(); };
    }
    ~LcdArea() override
    {
        if (owner(m_panel) == this) {
            owner(m_panel) = nullptr;
            LcdPanel(m_panel).onChange = nullptr;
        }
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        fPaintLcdPanel(p, LcdPanel(m_panel), QRectF(rect()), e->rect());
    }

private:
    void updateChanged()
    {
        const LcdPanelPictures& panel = LcdPanel(m_panel);
        QRegion changed;
        for (int c = 0; c < kLcdControlCount; ++c)
            if (panel.changed[static_cast<std::size_t>(c)])
                changed += fLcdControlPixels(static_cast<LcdControl>(c), QRectF(rect()));
        // One rectangle: a region of several makes Qt blend every picture
        // span by span, spread over helper threads, which costs more than
        // the few pixels the rectangle adds.
        update(changed.boundingRect());
    }

    // The area a panel repaints: the newest window's.
    static LcdArea*& owner(int panel)
    {
        static LcdArea* owners[2] = {};
        return owners[panel == 1 ? 1 : 0];
    }
    int m_panel;
};

// The names above the lamp strip. Its caption is the four names spaced
// out; each is drawn centred over its bar (1, 3, 5, 7), whatever the font.
// The text is fixed: it is laid out and drawn into a picture once (again
// only when its size or look changes), and a repaint only copies that.
class RstOutLabel : public QLabel {
public:
    using QLabel::QLabel;
    int offsetPx = 0; // how far the label starts right of the strip

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QColor colour = palette().color(QPalette::WindowText);
        const qreal dpr = devicePixelRatioF();
        if (m_drawn.isNull() || m_drawnSize != size() || m_drawnText != text() || m_drawnFont != font()
            || m_drawnColour != colour || m_drawnOffset != offsetPx || m_drawn.devicePixelRatio() != dpr)
            layOut(colour, dpr);
        QPainter p(this);
        p.drawPixmap(0, 0, m_drawn);
    }

private:
    void layOut(const QColor& colour, qreal dpr)
    {
        m_drawnSize = size();
        m_drawnText = text();
        m_drawnFont = font();
        m_drawnColour = colour;
        m_drawnOffset = offsetPx;
        m_drawn = QPixmap(size() * dpr);
        m_drawn.setDevicePixelRatio(dpr);
        m_drawn.fill(Qt::transparent);
        QPainter p(&m_drawn);
        p.setPen(colour);
        p.setFont(font());
        const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const double bar = width() / 7.0;
        for (int i = 0; i < words.size(); ++i) {
            const double w = p.fontMetrics().horizontalAdvance(words[i]);
            const double centre = (2 * i + 0.5) * bar - offsetPx;
            const double left = std::clamp(centre - w / 2, 0.0, width() - w);
            p.drawText(QRectF(left, 0, w, height()), Qt::AlignCenter, words[i]);
        }
    }

    QPixmap m_drawn;
    QSize m_drawnSize;
    QString m_drawnText;
    QFont m_drawnFont;
    QColor m_drawnColour;
    int m_drawnOffset = 0;
};

// Lays a picture control over its command button and shows the command's
// enabled or greyed picture.
void showCommand(QPushButton* cmd, ImageControl* image, const QString& picture, bool enabled)
{
    cmd->setEnabled(enabled);
    image->setResPicture(picture + (enabled ? QStringLiteral("_E") : QStringLiteral("_D")));
    image->setBorder(!enabled);
}

// Shows the settings window the monitor was opened from, by the main
// window's record of which one is loaded.
void showSettingsWindow()
{
    const int type = MdiState::nLoadForm;
    if (type < kTypeThirdSeries || type > kTypeCombined)
        return;
    SettingsFamily* family = fFamilyForModelCode(fModelCode(type));
    SettingsForm* window = family ? family->window() : nullptr;
    MainWindowServices* mdi = fMainWindow();
    if (window && mdi)
        mdi->showChild(window);
}

} // namespace

// Marks the window's own code as running, so that a close in the middle of
// it cannot take the window away; the last scope to end finishes what the
// close left to do.
class frmMonitoring::BusyScope {
public:
    explicit BusyScope(frmMonitoring* w)
        : m_w(w)
    {
        ++m_w->m_busy;
    }
    ~BusyScope()
    {
        if (--m_w->m_busy > 0)
            return;
        if (m_w->m_deferredUnload)
            m_w->finishDeferredUnload();
        else if (!bMonitorActive && !m_w->cmdMonitorStop->isEnabled())
            m_w->showIdleLook(); // Start is free again
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    frmMonitoring* m_w;
};

QDateTime fLogNow() { return g_now ? g_now() : QDateTime::currentDateTime(); }
void fSetLogNow(std::function<QDateTime()> now) { g_now = std::move(now); }

frmMonitoring::frmMonitoring(QWidget* parent)
    : platform::Form(parent)
{
    fRegisterLcdPictures();
    setObjectName(QStringLiteral("frmMonitoring"));
    setTag(QStringLiteral("4"));
    // Closing it never counts as closing the program's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setBackground(this, kFormBack);

    const QRect frames[2] = { twipsRect(210, 90, 8835, 3555), twipsRect(210, 3750, 8880, 3615) };
    const char* const captions[2] = { " Channel _ A ", " Channel _ B " };
    QPlainTextEdit* texts[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QGroupBox(QString::fromLatin1(captions[i]), this);
        frame->setGeometry(frames[i]);
        QFont bold = frame->font();
        bold.setBold(true);
        frame->setFont(bold);
        setBackground(frame, kFrameBack);
        fraChannel[i] = frame;

        auto* area = new QWidget(frame);
        QFont plain = bold;
        plain.setBold(false);
        area->setFont(plain);
        area->setGeometry(twipsRect(150, 270, 8565, 3135));
        setBackground(area, kAreaBack);

        picLcd[i] = new LcdArea(i, area);
        picLcd[i]->setGeometry(twipsRect(120, 120, kLcdAreaWidthTwips, kLcdAreaHeightTwips));

        auto* text = new QPlainTextEdit(area);
        text->setGeometry(twipsRect(5550, 120, 2895, 2910));
        text->setReadOnly(true);
        text->setFrameShape(QFrame::NoFrame);
        QPalette pal = text->palette();
        pal.setColor(QPalette::Base, kInfoBack);
        pal.setColor(QPalette::Text, Qt::white);
        text->setPalette(pal);
        QFont small = plain;
        small.setPixelSize(11);
        text->setFont(small);
        texts[i] = text;

        auto* label = new RstOutLabel(QStringLiteral("RST1            RST2           OUT1           OUT2"), picLcd[i]);
        label->setObjectName(QStringLiteral("lblRstOut(%1)").arg(i));
        QFont tiny = plain;
        tiny.setPixelSize(9);
        tiny.setBold(true);
        label->setFont(tiny);
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, kLabelText);
        label->setPalette(lp);
        lblRstOut[i] = label;
    }
    txtInformation_A = texts[0];
    txtInformation_A->setObjectName(QStringLiteral("txtInformation_A"));
    txtInformation_B = texts[1];
    txtInformation_B->setObjectName(QStringLiteral("txtInformation_B"));

    const auto command = [this](const char* name, const QRect& place) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        b->setVisible(false);
        return b;
    };
    cmdMonitorStart = command("cmdMonitorStart", twipsRect(9330, 240, 2265, 825));
    cmdMonitorStop = command("cmdMonitorStop", twipsRect(9330, 1260, 2265, 825));
    cmdRetrun = command("cmdRetrun", twipsRect(9330, 6420, 2265, 900));
    connect(cmdMonitorStart, &QPushButton::clicked, this, &frmMonitoring::cmdMonitorStart_Click);
    connect(cmdMonitorStop, &QPushButton::clicked, this, &frmMonitoring::cmdMonitorStop_Click);
    connect(cmdRetrun, &QPushButton::clicked, this, &frmMonitoring::cmdRetrun_Click);
    // The two panels and the buttons beside them hold everything; the
    // design's client area (11880 x 8025 twips) left room below and to the
    // right of them that the main window's area at its default size has
    // not.
    setMinimumSize(platform::fControlsExtent(this, { fraChannel[0], fraChannel[1], cmdMonitorStart, cmdRetrun }));

    const auto picture = [this](const char* name) {
        auto* image = new ImageControl(this);
        image->setObjectName(QString::fromLatin1(name));
        return image;
    };
    ImageStart = picture("ImageStart");
    ImageStop = picture("ImageStop");
    ImageReturn = picture("ImageReturn");
    ImageStart->onClick = [this] { ImageStart_Click(); };
    ImageStop->onClick = [this] { ImageStop_Click(); };
    ImageReturn->onClick = [this] { ImageReturn_Click(); };

    Timer1_monitor = new QTimer(this);
    Timer1_monitor->setObjectName(QStringLiteral("Timer1_monitor"));
    Timer1_monitor->setInterval(kPollTickMs);
    Timer1_monitor->setTimerType(Qt::PreciseTimer);
    connect(Timer1_monitor, &QTimer::timeout, this, &frmMonitoring::Timer1_monitor_Timer);
    Timer1_log = new QTimer(this);
    Timer1_log->setObjectName(QStringLiteral("Timer1_log"));
    Timer1_log->setInterval(1000);
    // A coarse timer may fire 5 % early: its ticks would drift across the
    // turn of the wall-clock second that the lines are stamped with.
    Timer1_log->setTimerType(Qt::PreciseTimer);
    connect(Timer1_log, &QTimer::timeout, this, &frmMonitoring::Timer1_log_Timer);
    m_lineQuiet = new QTimer(this);
    m_lineQuiet->setSingleShot(true);
    connect(m_lineQuiet, &QTimer::timeout, this, [this] {
        if (!bMonitorActive && !cmdMonitorStop->isEnabled())
            showIdleLook();
    });

    mFile = addMenu(QString());
    mReturn = mFile->addAction(QString());
    mSetting = addMenu(QString());
    mCommSetting = mSetting->addAction(QString());
    mCommSetting->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    mSetting->addSeparator();
    mLogging = mSetting->addAction(QString());
    mLogoff = mSetting->addAction(QString());
    connect(mReturn, &QAction::triggered, this, &frmMonitoring::mReturn_Click);
    connect(mCommSetting, &QAction::triggered, this, &frmMonitoring::mCommSetting_Click);
    connect(mLogging, &QAction::triggered, this, &frmMonitoring::mLogging_Click);
    connect(mLogoff, &QAction::triggered, this, &frmMonitoring::mLogoff_Click);
    mQDHelp = new QAction(this);
    mQDHelp->setObjectName(QStringLiteral("mQDHelp"));
    mQDHelp->setShortcut(QKeySequence(Qt::Key_F1));
    mQDHelp->setShortcutContext(Qt::WindowShortcut);
    addAction(mQDHelp);
    connect(mQDHelp, &QAction::triggered, this, &frmMonitoring::mQDHelp_Click);
}

frmMonitoring::~frmMonitoring()
{
    if (g_monitor == this)
        g_monitor = nullptr;
}

frmMonitoring* frmMonitoring::instance() { return g_monitor; }

frmMonitoring* frmMonitoring::showWindow()
{
    MainWindowServices* mdi = fMainWindow();
    if (g_monitor) {
        if (mdi)
            mdi->showChild(g_monitor);
        return g_monitor;
    }
    g_monitor = new frmMonitoring();
    g_monitor->Form_Load();
    if (mdi) {
        mdi->addChild(g_monitor, true);
    } else {
        g_monitor->setAttribute(Qt::WA_DeleteOnClose);
        g_monitor->show();
        g_monitor->Form_Activate();
    }
    return g_monitor;
}

void frmMonitoring::LoadCaptions()
{
    using platform::LoadResString;
    setWindowTitle(LoadResString(149));
    mFile->setTitle(LoadResString(127));
    mReturn->setText(LoadResString(244));
    mSetting->setTitle(LoadResString(131));
    mCommSetting->setText(LoadResString(103));
    mLogging->setText(LoadResString(353));
    mLogoff->setText(LoadResString(352));
}

void frmMonitoring::Form_Load()
{
    LoadCaptions();
    ClearLcdPanel(0);
    ClearLcdPanel(1);
    cmdMonitorStop->setEnabled(false);
    cmdMonitorStart->setEnabled(true);
    cmdRetrun->setEnabled(true);
    mCommSetting->setEnabled(true);
    mLogoff->setEnabled(false);
    if (MainWindowServices* m = fMainWindow())
        m->setToolbarVisible(false);
    StatusBar1().setText(kPanelProgress, QString());
    sLogTexts = { QString(), QString() };
    InitButtonImages();
}

void frmMonitoring::InitButtonImages()
{
    ImageStart->setGeometry(cmdMonitorStart->geometry());
    ImageStop->setGeometry(cmdMonitorStop->geometry());
    ImageReturn->setGeometry(cmdRetrun->geometry());
    showCommand(cmdMonitorStart, ImageStart, QStringLiteral("IMAGE_START"), true);
    showCommand(cmdMonitorStop, ImageStop, QStringLiteral("IMAGE_STOP"), false);
    showCommand(cmdRetrun, ImageReturn, QStringLiteral("IMAGE_RETURN"), true);
    // The names stand above the strip, 120 twips in from its left edge.
    const QRect strip = fLcdControlPlace(kLcdWeek);
    for (int i = 0; i < 2; ++i) {
        auto* label = static_cast<RstOutLabel*>(lblRstOut[i]);
        const int height = label->fontMetrics().height();
        label->offsetPx = twips(120);
        label->setGeometry(twips(strip.left() + 120), twips(strip.top()) - height, twips(strip.width()), height);
    }
}

void frmMonitoring::Form_Activate() { StatusBar1().setText(kPanelModel, QStringLiteral("Monitor")); }

void frmMonitoring::formActivate() { Form_Activate(); }

void frmMonitoring::showRunningLook()
{
    showCommand(cmdMonitorStop, ImageStop, QStringLiteral("IMAGE_STOP"), true);
    showCommand(cmdMonitorStart, ImageStart, QStringLiteral("IMAGE_START"), false);
    showCommand(cmdRetrun, ImageReturn, QStringLiteral("IMAGE_RETURN"), false);
    mReturn->setEnabled(false);
    mCommSetting->setEnabled(false);
}

bool frmMonitoring::startFree() const { return !busy() && platform::clock().tickMs() >= m_lineBusyUntil; }

void frmMonitoring::showIdleLook()
{
    showCommand(cmdMonitorStop, ImageStop, QStringLiteral("IMAGE_STOP"), false);
    // A start or poll interrupted by Stop may still be unwinding its read,
    // and the instrument may still be answering it: Start waits for both,
    // so two exchanges never share the line.
    const bool free = startFree();
    showCommand(cmdMonitorStart, ImageStart, QStringLiteral("IMAGE_START"), free);
    if (!free && !busy())
        m_lineQuiet->start(static_cast<int>(m_lineBusyUntil - platform::clock().tickMs()) + 1);
    showCommand(cmdRetrun, ImageReturn, QStringLiteral("IMAGE_RETURN"), true);
    mReturn->setEnabled(true);
    mCommSetting->setEnabled(true);
}

void frmMonitoring::cmdMonitorStart_Click()
{
    if (!startFree() || m_unloaded)
        return;
    BusyScope scope(this);
    showRunningLook();
    // The log writes nothing of this run before one of its polls has read
    // the instrument.
    m_valuesRead = false;
    m_identityUnsure = false;
    clearPollStatus();
    MonitorInfo info;
    nErrCode = fMonitorStart(info);
    if (nErrCode == 0 && bMonitorActive && !m_unloaded) {
        if (info.txtInformation_A)
            txtInformation_A->setPlainText(*info.txtInformation_A);
        if (info.txtInformation_B)
            txtInformation_B->setPlainText(*info.txtInformation_B);
        Timer1_monitor->start(kPollTickMs);
        return;
    }
    // Whatever failed, the port is closed, so the next Start opens it afresh.
    if (fPortOpen())
        fCommClose();
    showIdleLook();
    bMonitorActive = false;
    bSilentErrors = true;
}

void frmMonitoring::cmdMonitorStop_Click()
{
    Timer1_monitor->stop();
    if (fExchangeBusy())
        m_lineBusyUntil = std::max(m_lineBusyUntil, nTickDeadline);
    showIdleLook();
    bMonitorActive = false;
    if (fPortOpen())
        fCommClose();
    clearPollStatus();
    StatusBar1().setText(kPanelProgress, QString());
}

void frmMonitoring::cmdRetrun_Click() { unload(); }

void frmMonitoring::mReturn_Click() { unload(); }

void frmMonitoring::ImageStart_Click()
{
    if (cmdMonitorStart->isEnabled())
        cmdMonitorStart_Click();
}

void frmMonitoring::ImageStop_Click()
{
    if (cmdMonitorStop->isEnabled())
        cmdMonitorStop_Click();
}

void frmMonitoring::ImageReturn_Click()
{
    if (cmdRetrun->isEnabled())
        cmdRetrun_Click();
}

void frmMonitoring::mQDHelp_Click() { fRunHelp(); }

void frmMonitoring::mCommSetting_Click()
{
    if (MainWindowServices* m = fMainWindow())
        m->showCommSetup(this);
    fShowCommStatus();
}

void frmMonitoring::Timer1_monitor_Timer()
{
    // A tick that falls due while a poll waits for its reply does nothing:
    // two exchanges never overlap, and a reply is read by the poll that
    // asked for it.
    if (m_polling || busy() || m_unloaded || fExchangeBusy())
        return;
    BusyScope scope(this);
    m_polling = true;
    m_pollStartedMs = platform::clock().tickMs();
    // The tick rests while the poll waits for its replies: a tick due then
    // would do nothing but wake the program.
    Timer1_monitor->stop();
    std::int16_t result = 0;
    QString failure; // why the poll failed, for the status bar
    if (fPortLost()) {
        if (bMonitorActive && fCommReopen())
            m_identityUnsure = true;
        else
            result = kErrCommError; // the device went away and is not back under its name yet
    }
    if (result == 0 && m_identityUnsure) {
        // The name may now lead to another instrument, or to this one
        // switched to another function: nothing is drawn or logged until
        // the one the run started with answers.
        result = fMonitorCheckIdentity();
        if (result == 0)
            m_identityUnsure = false;
        else if (result == kErrMachineType || result == kErrMemoryAddress)
            failure = fNotThisInstrumentText();
    }
    if (result == 0) {
        // The poll of the family the start chose.
        if (const PollRoutine poll = fMonitorPoll())
            result = poll(nDeviceID);
    }
    if (result != 0 && failure.isEmpty()) {
        // A port that went away, before or during the poll, is the reason;
        // otherwise the read that failed tells it.
        const int why = fPortLost() ? static_cast<int>(kErrCommError) : fMonitorLastReadCode();
        failure = fNoAnswerText(why);
    }
    // A failed poll keeps the last drawing; a later tick tries again.
    bPollFailed = result != 0;
    if (result == 0)
        m_valuesRead = true;
    m_polling = false;
    // A poll broken off by Stop or by closing the window says nothing.
    if (bMonitorActive && !m_unloaded)
        showPollStatus(result, failure);
    // After a failure the next poll waits a time-out, as the link waits
    // after a failed exchange: a silent line or a dead port then costs a
    // poll a time-out instead of a poll a tick, and a port whose device
    // went away is tried again at that pace.
    if (bMonitorActive && !m_unloaded)
        Timer1_monitor->start(result != 0 ? std::max(kPollTickMs, static_cast<int>(nTimeOutMs)) : kPollTickMs);
    ++nPolls;
    if (result != 0)
        ++nFailedPolls;
    if (onPollEnded)
        onPollEnded(result);
}

void frmMonitoring::showPollStatus(std::int16_t result, const QString& failure)
{
    if (result != 0) {
        // From the first failed poll until one succeeds the panel says why,
        // and the reads of the polls in between leave it standing: the run
        // must not look live while nothing is read.
        if (StatusBar1().text(kPanelProgress) != failure)
            StatusBar1().setText(kPanelProgress, failure);
        fHoldReadStatus(true);
        m_failureShown = true;
    } else if (m_failureShown) {
        clearPollStatus();
        StatusBar1().setText(kPanelProgress, QString());
    }
}

void frmMonitoring::clearPollStatus()
{
    m_failureShown = false;
    fHoldReadStatus(false);
}

void frmMonitoring::formUnload() { Form_Unload(); }

void frmMonitoring::Form_Unload()
{
    m_unloaded = true;
    if (g_monitor == this)
        g_monitor = nullptr;
    if (bMonitorActive) {
        Timer1_monitor->stop();
        if (fPortOpen())
            fCommClose();
    }
    Timer1_monitor->stop();
    bMonitorActive = false;
    clearPollStatus();
    if (Timer1_log->isActive())
        logOff();
    if (!MdiState::bMonitorUnload)
        showSettingsWindow();
    if (!busy()) {
        bSilentErrors = false;
        return;
    }
    // A start or a poll is still waiting further down the stack; its read
    // fails now that the port is closed. The window stays, out of the main
    // window's frame and silent, until that code has unwound.
    m_deferredUnload = true;
    bSilentErrors = true;
    setAttribute(Qt::WA_DeleteOnClose, false);
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<platform::FormScrollFrame*>(w)) {
            frame->takeWidget();
            break;
        }
    if (parentWidget())
        setParent(nullptr);
}

void frmMonitoring::finishDeferredUnload()
{
    m_deferredUnload = false;
    bSilentErrors = false;
    deleteLater();
}

// ---------------------------------------------------------------------
// Logging.
// ---------------------------------------------------------------------

void frmMonitoring::mLogging_Click()
{
    QString path;
    nErrCode = fSelectLogFile(path);
    if (nErrCode != 0) {
        fShowErrMsg(nErrCode);
        return;
    }
    if (bSaveCancelled)
        return;
    frmLogging dialog(this);
    if (platform::ui().execModal(dialog) != QDialog::Accepted)
        return;
    // The dialog has taken the settings; the file, the count and the clock
    // start here. A file that cannot be opened is reported, and logging
    // stays off rather than running without a file.
    if (!m_logFile.open(path)) {
        nErrCode = kErrSaveFile;
        fShowErrMsg(kErrSaveFile);
        return;
    }
    m_logClock = {};
    Timer1_log->start(fLogTickDelayMs(fLogNow()));
    mLogging->setEnabled(false);
    mLogoff->setEnabled(true);
}

void frmMonitoring::mLogoff_Click() { logOff(); }

void frmMonitoring::logOff()
{
    if (!Timer1_log->isActive())
        return;
    Timer1_log->stop();
    platform::clock().sleepMs(100);
    m_logFile.close();
    mLogging->setEnabled(true);
    mLogoff->setEnabled(false);
}

bool frmMonitoring::answering() const
{
    if (bPollFailed)
        return false;
    if (!m_polling)
        return true;
    const std::int64_t since = std::max(m_pollStartedMs, fMonitorLastAnswerMs());
    return platform::clock().tickMs() - since <= nTimeOutMs;
}

void frmMonitoring::Timer1_log_Timer()
{
    // Each tick sets the next one mid-second by the wall clock, so that
    // every line carries a second of its own and none is skipped.
    if (Timer1_log->isActive())
        Timer1_log->start(fLogTickDelayMs(fLogNow()));
    // Intervals are counted from OK; one that ends while no run is active
    // passes without a line.
    if (!m_logClock.tick(nLogRateMin, nLogRateSec) || !bMonitorActive)
        return;
    // A line carries values only when the last finished poll read them:
    // before the run's first reading there is nothing to write, and while
    // the instrument does not answer the line says so ("Error!") or, when
    // errors are not logged, is left out.
    if (!m_valuesRead)
        return;
    const bool failing = !answering();
    if (failing && !bLogErrors)
        return;
    const QString line = fLogLine(fLogNow(), sLogDelimiter, bLogErrors, failing, sLogTexts);
    if (m_logFile.writeLine(line) != LogFile::WriteResult::Failed)
        return;
    // The file has taken the line back and closed itself: logging ends and
    // says so once; the monitor runs on.
    Timer1_log->stop();
    mLogging->setEnabled(true);
    mLogoff->setEnabled(false);
    nErrCode = kErrSaveFile;
    fShowErrMsg(kErrSaveFile);
}

void fRegisterMonitorWindow()
{
    fSetMonitorWindowRunner([](SettingsForm* from) {
        if (!frmMonitoring::instance() && from)
            if (MainWindowServices* m = fMainWindow())
                m->hideChild(from);
        frmMonitoring::showWindow();
    });
}

} // namespace varn
