/*
 * Builds the communication-settings dialog, loads it from the shared communication settings,
 * checks and stores them on Apply or OK, and runs the station search that fills the automatic id
 * list. The constructor calls build() and then FormLoad(), and every later edit only enables
 * Apply. ApplySettings checks every field before it stores any, then rebuilds sCommSettingText and
 * the status bar. cmdSearch_Click stays inside fSearchStations until the search ends; Stop and a
 * close request only clear bSearching and cancel the exchange under way. A close is carried out
 * after the search has closed the port.
 */
#include "core/frmCommSetup.h"

#include "base/errors.h"
#include "core/frmMDI.h"
#include "base/type_names.h"
#include "base/shared_state.h"
#include "base/identity.h"
#include "base/line_settings.h"
#include "link/link.h"
#include "link/station_search.h"
#include "platform/serial_ports.h"
#include "platform/strings.h"
#include "platform/ui_seam.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace varn {

namespace {

// A list entry of a baud rate: the rate and "Bps" in columns ("1200     Bps").
QString baudEntry(int rate)
{
    // Five spaces follow a rate of fewer than five digits and three follow a five-digit one: 1200
    // gives "1200     Bps", 14400 gives "14400   Bps".
    const QString r = QString::number(rate);
    return r + QString(r.size() < 5 ? 5 : 3, QLatin1Char(' ')) + QStringLiteral("Bps");
}

// Position of the entry whose text is `text` (ignoring case and outer
// blanks); -1 when none matches.
int entryMatching(const platform::ListBox* list, const QString& text)
{
    // Both sides are trimmed and compared without case, so a typed " none " matches "None" at
    // position 0, while "9600" does not match "9600     Bps".
    const QString t = text.trimmed();
    for (int i = 0; i < list->listCount(); ++i)
        if (list->list(i).trimmed().compare(t, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A whole number written with digits only (outer blanks allowed); -1 for
// anything else, so that pasted text cannot slip through.
long long wholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    // At most nine digits, so the value is at most 999999999 and toLongLong cannot overflow.
    if (t.isEmpty() || t.size() > 9)
        return -1;
    // isDigit also accepts digits of other scripts; the code-point test keeps only ASCII 0..9.
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > '9')
            return -1;
    return t.toLongLong();
}

// A station id written in hexadecimal; -1 when not hexadecimal.
long long hexNumber(const QString& text)
{
    const QString t = text.trimmed();
    // At most eight hex digits, so the value is at most 0xFFFFFFFF, which fits in a long long.
    if (t.isEmpty() || t.size() > 8)
        return -1;
    bool ok = false;
    const long long v = t.toLongLong(&ok, 16);
    return ok ? v : -1;
}

// 10 gives "0A" and 255 gives "FF"; the manual id list and the search results both use this form.
QString twoHex(int v) { return QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char('0')); }

platform::ListBox* editableList(QWidget* parent)
{
    auto* l = new platform::ListBox(parent);
    l->setEditable(true);
    return l;
}

} // namespace

QString fLineEventText(int event)
{
    // Codes 1002, 1003 and 1007 share "Timeout"; any code not listed gives an empty text.
    switch (event) {
    case 1001: return QStringLiteral("Receive Error");
    case 1002:
    case 1003:
    case 1007: return QStringLiteral("Timeout");
    case 1004: return QStringLiteral("Frameing Error");
    case 1006: return QStringLiteral("Data lost");
    case 1008: return QStringLiteral("Receive buffer overflow");
    case 1009: return QStringLiteral("Parity Error");
    case 1010: return QStringLiteral("Transmit buffer full");
    case 1011: return QStringLiteral("Receive Error!");
    default: return {};
    }
}

void MSComm1_OnComm(int event)
{
    const QString text = fLineEventText(event);
    // An event with no text leaves panel 4 as it was.
    if (!text.isEmpty())
        StatusBar1().setText(kPanelProgress, text);
}

frmCommSetup::frmCommSetup(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmCommSetup"));
    // FormLoad fills the widgets that build() creates, so it must come second.
    build();
    FormLoad();
}

frmCommSetup::~frmCommSetup() = default;

void frmCommSetup::build()
{
    framePCCommSetting = new QGroupBox(this);
    frameComPort = new QGroupBox(framePCCommSetting);
    // Lists built with editableList accept typed text, so ApplySettings matches that text against
    // the entries instead of trusting the list position.
    cboComPort = editableList(frameComPort);
    (new QVBoxLayout(frameComPort))->addWidget(cboComPort);

    frameCommSetting = new QGroupBox(framePCCommSetting);
    lblBaudRate = new QLabel(frameCommSetting);
    lblDataBit = new QLabel(frameCommSetting);
    lblParity = new QLabel(frameCommSetting);
    lblStopBit = new QLabel(frameCommSetting);
    cboBaudRate = editableList(frameCommSetting);
    cboDataBits = editableList(frameCommSetting);
    cboParity = editableList(frameCommSetting);
    cboStopBits = editableList(frameCommSetting);
    // Entries follow kBaudRates, so a list position is the same index that nBaudRateIdx, fBaudRate
    // and fBaudRateText use.
    for (int rate : kBaudRates)
        cboBaudRate->addEntry(baudEntry(rate));
    // Entry positions are the stored indexes: data bits 0 is 7 and 1 is 8, parity 0..2 is None,
    // Odd, Even, and stop bits 0 is 1 and 1 is 2, the order fBuildCommSettingText also assumes.
    cboDataBits->addEntry(QStringLiteral("7 bits"));
    cboDataBits->addEntry(QStringLiteral("8 bits"));
    cboParity->addEntry(QStringLiteral("None"));
    cboParity->addEntry(QStringLiteral("Odd"));
    cboParity->addEntry(QStringLiteral("Even"));
    cboStopBits->addEntry(QStringLiteral("1 bit"));
    cboStopBits->addEntry(QStringLiteral("2 bits"));
    auto* settingsGrid = new QGridLayout(frameCommSetting);
    settingsGrid->addWidget(lblBaudRate, 0, 0);
    settingsGrid->addWidget(cboBaudRate, 0, 1);
    settingsGrid->addWidget(lblDataBit, 1, 0);
    settingsGrid->addWidget(cboDataBits, 1, 1);
    settingsGrid->addWidget(lblParity, 2, 0);
    settingsGrid->addWidget(cboParity, 2, 1);
    settingsGrid->addWidget(lblStopBit, 3, 0);
    settingsGrid->addWidget(cboStopBits, 3, 1);
    auto* pcLayout = new QVBoxLayout(framePCCommSetting);
    pcLayout->addWidget(frameComPort);
    pcLayout->addWidget(frameCommSetting);

    frameTimeOut = new QGroupBox(this);
    txtTimeOut = new platform::TextBox(frameTimeOut);
    // Six characters at most, so the time-out can be no more than 999999 ms.
    txtTimeOut->setMaxLength(6);
    txtTimeOut->keyFilter = platform::digitsOnly;
    auto* toLayout = new QHBoxLayout(frameTimeOut);
    toLayout->addWidget(txtTimeOut);
    toLayout->addWidget(new QLabel(QStringLiteral("ms"), frameTimeOut));

    FrameDelay = new QGroupBox(this);
    txtCommDelayTime = new platform::TextBox(FrameDelay);
    txtCommDelayTime->setMaxLength(6);
    txtCommDelayTime->keyFilter = platform::digitsOnly;
    auto* dlLayout = new QHBoxLayout(FrameDelay);
    dlLayout->addWidget(txtCommDelayTime);
    dlLayout->addWidget(new QLabel(QStringLiteral("ms"), FrameDelay));

    frameProtocol = new QGroupBox(this);
    optProtocal[0] = new platform::OptionButton(QStringLiteral("Ascii"), frameProtocol);
    optProtocal[1] = new platform::OptionButton(QStringLiteral("RTU"), frameProtocol);
    // RTU stays hidden, so only Ascii can be clicked; nProtocolChoice still records either choice.
    optProtocal[1]->setVisible(false);
    auto* protoLayout = new QHBoxLayout(frameProtocol);
    protoLayout->addWidget(optProtocal[0]);
    protoLayout->addWidget(optProtocal[1]);
    protoLayout->addStretch();

    frameDeviceIDSetting = new QGroupBox(this);
    frameModeSelect = new QGroupBox(frameDeviceIDSetting);
    OptModeSelect[0] = new platform::OptionButton(QString(), frameModeSelect);
    OptModeSelect[1] = new platform::OptionButton(QString(), frameModeSelect);
    auto* modeLayout = new QHBoxLayout(frameModeSelect);
    modeLayout->addWidget(OptModeSelect[0]);
    modeLayout->addWidget(OptModeSelect[1]);

    frameManual = new QGroupBox(frameDeviceIDSetting);
    frameMenu = new QWidget(frameManual);
    lblDeviceID_menu = new QLabel(frameMenu);
    cboDeviceID_Menu = editableList(frameMenu);
    auto* idEdit = new platform::TextBox(cboDeviceID_Menu);
    idEdit->keyFilter = platform::hexDigitsUpper;
    cboDeviceID_Menu->setLineEdit(idEdit);
    auto* menuLayout = new QHBoxLayout(frameMenu);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    menuLayout->addWidget(lblDeviceID_menu);
    menuLayout->addWidget(cboDeviceID_Menu, 1);
    (new QVBoxLayout(frameManual))->addWidget(frameMenu);

    framuAuto = new QGroupBox(frameDeviceIDSetting);
    frameAuto = new QWidget(framuAuto);
    lblDeviceID_Auto = new QLabel(frameAuto);
    txtDeviceID_Auto = new platform::TextBox(frameAuto);
    // Read-only: it is filled only by the search and by picking a search result.
    txtDeviceID_Auto->setReadOnly(true);
    txtDeviceID_Auto->setMaxLength(2);
    txtDeviceID_Auto->setMaximumWidth(50);
    cboAddress_Auto = new platform::ListBox(frameAuto);
    cboAddress_Auto->setMinimumWidth(220);
    cmdSearch = new QPushButton(frameAuto);
    cmdStop = new QPushButton(frameAuto);
    auto* autoGrid = new QGridLayout(frameAuto);
    autoGrid->setContentsMargins(0, 0, 0, 0);
    autoGrid->addWidget(lblDeviceID_Auto, 0, 0);
    autoGrid->addWidget(txtDeviceID_Auto, 0, 1);
    autoGrid->addWidget(cboAddress_Auto, 1, 0, 1, 2);
    autoGrid->addWidget(cmdSearch, 2, 0);
    autoGrid->addWidget(cmdStop, 2, 1);
    (new QVBoxLayout(framuAuto))->addWidget(frameAuto);

    auto* idLayout = new QVBoxLayout(frameDeviceIDSetting);
    idLayout->addWidget(frameModeSelect);
    idLayout->addWidget(frameManual);
    idLayout->addWidget(framuAuto);

    cmdOK = new QPushButton(this);
    cmdApply = new QPushButton(this);
    cmdCancel = new QPushButton(this);
    // With auto-default off on every button and none set as default, Enter in a field presses none
    // of them.
    cmdOK->setAutoDefault(false);
    cmdApply->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(framePCCommSetting);
    left->addWidget(frameTimeOut);
    left->addWidget(FrameDelay);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(frameProtocol);
    right->addWidget(frameDeviceIDSetting);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdCancel);
    auto* root = new QVBoxLayout(this);
    root->addLayout(columns);
    root->addLayout(buttons);

    // Handlers.
    for (platform::ListBox* l : { cboComPort, cboBaudRate, cboDataBits, cboParity, cboStopBits, cboDeviceID_Menu })
        l->onClick = [this] { enableApply(); };
    // Like the list clicks set just above, each text change only enables Apply; nothing is stored
    // until ApplySettings.
    txtTimeOut->onChange = [this] { enableApply(); };
    txtCommDelayTime->onChange = [this] { enableApply(); };
    for (int i = 0; i < 2; ++i) {
        optProtocal[i]->onClick = [this, i] {
            // The choice is kept here and reaches nProtocol only on Apply.
            nProtocolChoice = i;
            enableApply();
        };
        OptModeSelect[i]->onClick = [this, i] { OptModeSelect_Click(i); };
    }
    cboAddress_Auto->onClick = [this] { cboAddress_Auto_Click(); };
    connect(cmdSearch, &QPushButton::clicked, this, &frmCommSetup::cmdSearch_Click);
    connect(cmdStop, &QPushButton::clicked, this, &frmCommSetup::cmdStop_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmCommSetup::cmdApply_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmCommSetup::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCommSetup::cmdCancel_Click);
}

void frmCommSetup::LoadCaptions()
{
    using platform::LoadResString;
    setWindowTitle(LoadResString(103));
    framePCCommSetting->setTitle(LoadResString(104));
    frameComPort->setTitle(LoadResString(105));
    frameCommSetting->setTitle(LoadResString(106));
    lblBaudRate->setText(LoadResString(107));
    lblDataBit->setText(LoadResString(108));
    lblParity->setText(LoadResString(109));
    lblStopBit->setText(LoadResString(110));
    frameTimeOut->setTitle(LoadResString(111));
    frameDeviceIDSetting->setTitle(LoadResString(113));
    frameModeSelect->setTitle(LoadResString(114));
    OptModeSelect[0]->setText(LoadResString(116));
    OptModeSelect[1]->setText(LoadResString(117));
    frameManual->setTitle(LoadResString(118));
    lblDeviceID_menu->setText(LoadResString(119));
    framuAuto->setTitle(LoadResString(120));
    lblDeviceID_Auto->setText(LoadResString(119));
    cmdSearch->setText(LoadResString(122));
    cmdStop->setText(LoadResString(123));
    cmdOK->setText(LoadResString(102));
    cmdApply->setText(LoadResString(124));
    cmdCancel->setText(LoadResString(125));
    frameProtocol->setTitle(LoadResString(345));
    FrameDelay->setTitle(LoadResString(354));
}

void frmCommSetup::FormLoad()
{
    LoadCaptions();
    cboComPort->clearList();
    // The entry of port n sits at position n - 1 only while kFirstComPort is 1; the setItemData
    // call and setListIndex(nComPortNo - 1) below both rely on this.
    for (int n = platform::kFirstComPort; n <= platform::kLastComPort; ++n) {
        cboComPort->addEntry(QStringLiteral("COM%1").arg(n));
        // The entry keeps its text; its tooltip names the device it opens.
        const QString device = platform::comPortDevice(n);
        cboComPort->setItemData(n - 1,
            device.isEmpty() ? QStringLiteral("No serial device is present for COM%1").arg(n) : device,
            Qt::ToolTipRole);
    }
    cboDeviceID_Menu->clearList();
    // 255 entries "01".."FF": id n is at position n - 1, the same position ApplySettings stores in
    // nManualIDIndex.
    for (int id = 1; id <= 255; ++id)
        cboDeviceID_Menu->addEntry(twoHex(id));
    txtTimeOut->setText(QString::number(nTimeOutMs));
    txtCommDelayTime->setText(QString::number(nCommDelayMs));
    cboComPort->setListIndex(nComPortNo - 1);
    cboBaudRate->setListIndex(nBaudRateIdx);
    cboParity->setListIndex(nParityIdx);
    cboDataBits->setListIndex(nDataBitsIdx);
    cboStopBits->setListIndex(nStopBitsIdx);
    // Only 0 and 1 select an option; any other stored value leaves both unchecked and
    // nProtocolChoice unchanged.
    if (nProtocol >= 0 && nProtocol <= 1) {
        optProtocal[nProtocol]->setValue(true);
        nProtocolChoice = nProtocol;
    }
    cboDeviceID_Menu->setListIndex(nManualIDIndex);
    // Results of an earlier search come back from sAutoIDList with the stored selection.
    for (const QString& entry : sAutoIDList)
        cboAddress_Auto->addEntry(entry);
    cboAddress_Auto->setListIndex(nAutoIDIndex);
    const int mode = nIDModeAuto != 0 ? 1 : 0;
    // Both branches must leave the manual and automatic controls enabled for the stored mode; an
    // option that is already checked gets OptModeSelect_Click called directly.
    if (OptModeSelect[mode]->value())
        OptModeSelect_Click(mode);
    else
        OptModeSelect[mode]->setValue(true);
    cmdStop->setEnabled(false);
    // Apply is turned off last, whatever the loading above triggered, so the dialog opens with
    // nothing to apply.
    cmdApply->setEnabled(false);
}

void frmCommSetup::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The port list takes the focus each time the dialog is shown.
    cboComPort->setFocus();
}

void frmCommSetup::enableApply() { cmdApply->setEnabled(true); }

void frmCommSetup::OptModeSelect_Click(int index)
{
    enableApply();
    const bool automatic = index == 1;
    // Exactly one of the two id groups is enabled: the automatic one for index 1, the manual list
    // otherwise.
    frameAuto->setEnabled(automatic);
    txtDeviceID_Auto->setEnabled(automatic);
    cboAddress_Auto->setEnabled(automatic);
    cmdSearch->setEnabled(automatic);
    frameMenu->setEnabled(!automatic);
    cboDeviceID_Menu->setEnabled(!automatic);
}

void frmCommSetup::cboAddress_Auto_Click()
{
    // The first two characters of a result are its id from twoHex: "0A : VARN - 3" gives "0A". An
    // empty list leaves the field as it was.
    if (cboAddress_Auto->listCount() > 0)
        txtDeviceID_Auto->setText(cboAddress_Auto->currentText().left(2));
}

std::int16_t frmCommSetup::ApplySettings()
{
    // Shows the code's message and gives 1; 0 is the only success value, which is what cmdOK_Click
    // tests.
    const auto refuse = [](int code) -> std::int16_t {
        fShowErrMsg(code);
        return 1;
    };
    // Every check runs before anything is stored, so a refused Apply
    // changes no setting.
    for (const platform::ListBox* l : { cboComPort, cboBaudRate, cboParity, cboDataBits, cboStopBits })
        if (l->currentText().trimmed().isEmpty())
            return refuse(kErrCommSettings);
    const QString portText = cboComPort->currentText().trimmed();
    // The part after "COM": "com12" gives 12, while "COM" alone or "COM1a" gives -1 and fails the
    // range test.
    const long long port = wholeNumber(portText.mid(3));
    if (!portText.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) || port < platform::kFirstComPort
        || port > platform::kLastComPort)
        return refuse(kErrCommSettings);
    // Positions come from matching the text, so a typed value counts only when it equals an entry:
    // " even " gives parity 2, and anything else is refused.
    const int baud = entryMatching(cboBaudRate, cboBaudRate->currentText());
    const int parity = entryMatching(cboParity, cboParity->currentText());
    const int dataBits = entryMatching(cboDataBits, cboDataBits->currentText());
    const int stopBits = entryMatching(cboStopBits, cboStopBits->currentText());
    if (baud < 0 || parity < 0 || dataBits < 0 || stopBits < 0)
        return refuse(kErrCommSettings);

    const long long timeOut = wholeNumber(txtTimeOut->text());
    // At least 50 ms; the -1 that wholeNumber gives for text that is not a number also falls below
    // this.
    if (timeOut < 50)
        return refuse(kErrTimeOutSetting);
    const long long delay = wholeNumber(txtCommDelayTime->text());
    if (delay < 0 || delay > 60000)
        return refuse(kErrDelaySetting);

    // Automatic mode is any state in which the manual option is not checked.
    const bool automatic = !OptModeSelect[0]->value();
    // The id is read as hex, so "0A" gives 10; an empty field gives -1 and is refused.
    const long long id = hexNumber(automatic ? txtDeviceID_Auto->text() : cboDeviceID_Menu->currentText());
    if (id < 1 || id > 255)
        return refuse(kErrDeviceId);

    nCommDelayMs = static_cast<std::int32_t>(delay);
    if (automatic) {
        nIDModeAuto = 1;
        // The automatic list position is kept so FormLoad selects the same result next time; the
        // manual position is id - 1.
        nAutoIDIndex = static_cast<std::int16_t>(cboAddress_Auto->listIndex());
    } else {
        nIDModeAuto = 0;
        nManualIDIndex = static_cast<std::int16_t>(id - 1);
    }
    nComPortNo = static_cast<std::int16_t>(port);
    nParityIdx = static_cast<std::int16_t>(parity);
    nDataBitsIdx = static_cast<std::int16_t>(dataBits);
    nBaudRateIdx = baud;
    nTimeOutMs = static_cast<std::int32_t>(timeOut);
    nStopBitsIdx = static_cast<std::int16_t>(stopBits);
    nDeviceID = static_cast<std::int32_t>(id);
    nProtocol = static_cast<std::int16_t>(nProtocolChoice);
    // Rebuilt only after every index above is stored, then shown in the status bar.
    sCommSettingText = fBuildCommSettingText();
    fShowCommStatus();
    // Apply stays off until the next edit; a refused Apply returns earlier and leaves it on.
    cmdApply->setEnabled(false);
    return 0;
}

void frmCommSetup::EnableControls()
{
    // The id lists, the search controls and the hidden RTU option are not in this list, so the
    // mode-dependent states that OptModeSelect_Click set survive a search.
    for (QWidget* w : std::initializer_list<QWidget*> { cboComPort, cboBaudRate, cboDataBits, cboParity, cboStopBits,
             txtTimeOut, txtCommDelayTime, OptModeSelect[0], OptModeSelect[1], optProtocal[0], cmdOK, cmdCancel,
             cmdApply })
        w->setEnabled(true);
}

void frmCommSetup::DisableControls()
{
    for (QWidget* w : std::initializer_list<QWidget*> { cboComPort, cboBaudRate, cboDataBits, cboParity, cboStopBits,
             txtTimeOut, txtCommDelayTime, OptModeSelect[0], OptModeSelect[1], optProtocal[0], cmdOK, cmdCancel,
             cmdApply })
        w->setEnabled(false);
}

void frmCommSetup::cmdSearch_Click()
{
    // A click while a search runs does nothing.
    if (bSearching)
        return;
    DisableControls();
    bSearching = true;
    cmdStop->setEnabled(true);
    cmdSearch->setEnabled(false);
    // Earlier results leave the list, but sAutoIDList keeps them until this search finds a
    // station.
    cboAddress_Auto->clearList();

    StationSearchHooks hooks;
    // The search goes on while bSearching stays true; Stop and a close request clear it.
    hooks.running = [this] { return bSearching; };
    // The probed id in hex without padding: 10 shows "A".
    hooks.probing = [this](int id) { txtDeviceID_Auto->setText(QString::number(id, 16).toUpper()); };
    hooks.found = [this](int id, int type) {
        cboAddress_Auto->addEntry(twoHex(id) + QStringLiteral(" : ") + fMacTypeName(type));
        // The first station found is selected at once, and nAutoIDIndex is set to 0 before any
        // Apply.
        if (cboAddress_Auto->listCount() == 1) {
            cboAddress_Auto->setListIndex(0);
            nAutoIDIndex = 0;
        }
    };
    // Control stays here until the search ends; outcome tells whether any station was probed and
    // whether the search was stopped.
    const StationSearchOutcome outcome = fSearchStations(hooks);

    // Any station found replaces the shared list and puts the selected result's id in the id
    // field.
    if (cboAddress_Auto->listCount() > 0) {
        sAutoIDList.clear();
        for (int i = 0; i < cboAddress_Auto->listCount(); ++i)
            sAutoIDList << cboAddress_Auto->list(i);
        txtDeviceID_Auto->setText(cboAddress_Auto->currentText().left(2));
    } else if (outcome.probed && !outcome.stopped) {
        platform::ui().message(platform::LoadResString(245), QStringLiteral("Search"),
            platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
        txtDeviceID_Auto->clear();
    }
    bSearching = false;
    cmdStop->setEnabled(false);
    cmdSearch->setEnabled(true);
    EnableControls();
    // The port is closed after every search, with or without results, before any deferred close.
    fCommClose();
    // A close asked for during the search is carried out here, once the port is closed.
    if (m_closeAfterSearch) {
        m_closeAfterSearch = false;
        QDialog::reject();
    }
}

void frmCommSetup::cmdStop_Click()
{
    bSearching = false;
    // The search sees bSearching false through its running hook.
    txtDeviceID_Auto->clear();
    // The probe under way ends now rather than at its time-out.
    fCancelExchange();
}

void frmCommSetup::cmdApply_Click() { ApplySettings(); }

void frmCommSetup::cmdOK_Click()
{
    // The dialog closes only when every check passed; a refused setting leaves it open with its
    // message shown.
    if (ApplySettings() == 0)
        accept();
}

// Calls QDialog::reject directly; Cancel cannot be pressed during a search, because
// DisableControls turns it off.
void frmCommSetup::cmdCancel_Click() { QDialog::reject(); }

void frmCommSetup::stopSearchThenClose()
{
    bSearching = false;
    // cmdSearch_Click reads this flag after fSearchStations returns and closes the dialog then.
    m_closeAfterSearch = true;
    fCancelExchange();
}

void frmCommSetup::reject()
{
    // Escape or the close box while a search runs: the search stops at
    // once and the window closes when it has ended and the port is closed,
    // never while the search still holds the port.
    if (bSearching) {
        stopSearchThenClose();
        return;
    }
    QDialog::reject();
}

void frmCommSetup::closeEvent(QCloseEvent* e)
{
    if (bSearching) {
        stopSearchThenClose();
        // The close event is ignored, so the window stays open until the search has ended.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

} // namespace varn
