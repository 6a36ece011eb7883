// The upload driver and the readers of the three families. Each reader is
// a walk over rows: one request per row, the setting's characters written
// into the record where the family's settings-image writer would put them.
// What is read is checked before it is written, so the record is either
// whole and valid or the upload fails.
#include "transfer/upload.h"

#include "base/digits.h"
#include "base/errors.h"
#include "base/identity.h"
#include "base/main_window.h"
#include "base/shared_state.h"
#include "link/link.h"
#include "link/modbus_ascii.h"
#include "transfer/transfer.h"
#include "transfer/transfer_link.h"

#include <exception>
#include <vector>

namespace varn {

QString sUploadModelCode;

namespace {

// A reader's own failure: what it read cannot go into the record.
struct DoesNotFit : std::runtime_error {
    DoesNotFit() : std::runtime_error("does not fit the record") {}
};
// A read failed; its message has been shown.
struct ReadFailed : std::runtime_error {
    ReadFailed() : std::runtime_error("read failed") {}
};

void put(int position, const QString& text)
{
    for (int i = 0; i < text.size(); ++i)
        nUploadBuf[static_cast<std::size_t>(position + i)] = static_cast<std::uint8_t>(text.at(i).toLatin1());
}

int charAt(int position) { return nUploadBuf[static_cast<std::size_t>(position)]; }

// The characters must be decimal digits, except the points of a layout.
void requireDigits(const QString& text)
{
    if (text.isEmpty())
        throw DoesNotFit();
    for (QChar c : text)
        if (c != QLatin1Char('.') && fDecimalDigit(c.unicode()) < 0)
            throw DoesNotFit();
}

QString readOne(int address)
{
    QString reply;
    if (fReadOne(address, reply) != 0)
        throw ReadFailed();
    return reply;
}

QString readTwo(int address)
{
    QString reply;
    if (fReadTwo(address, reply) != 0)
        throw ReadFailed();
    return reply;
}

QString bcd(int address, int layout)
{
    const QString v = fReadBcdValue(nDeviceID, address, static_cast<std::int16_t>(layout));
    if (v.isEmpty())
        throw ReadFailed();
    requireDigits(v);
    return v;
}

// How a row's register(s) become characters.
enum class Take {
    Option,  // one register: its last hexadecimal digit; low byte at most `max`
    Six,     // timer/counter six digits: R1's low-byte text, R0's text
    Four,    // one register as four digits, "00" in front
    Signed,  // six digits with the sign register at `aux`: "-", R1's digit, R0's text when it says 1
    Prescale, // counter-series prescale: R1's low-byte text, R0's text (layout 1 less its "0")
    Bcd0,    // third series "dddd.dd"
    Bcd1,    // third series "0dddddd"
    Bcd2,    // third series "dd.ddd"
    Paired,  // third series "0" + six digits
    PlacedBy, // third series six digits placed by the decimal point at position `aux`
};

struct Row {
    int address;
    Take take;
    int position;
    int max = 15; // Option: the list's last position
    int aux = 0;
};

void readRow(const Row& r)
{
    switch (r.take) {
    case Take::Option: {
        const QString reply = readOne(r.address);
        const int value = fLowByte(reply);
        if (value > r.max)
            throw DoesNotFit();
        put(r.position, QString::number(value, 16).toUpper());
        return;
    }
    case Take::Six: {
        const QString reply = readTwo(r.address);
        const QString text = fRegisterText(reply, 1).right(2) + fRegisterText(reply, 0);
        requireDigits(text);
        put(r.position, text);
        return;
    }
    case Take::Four: {
        const QString text = QStringLiteral("00") + fRegisterText(readOne(r.address));
        requireDigits(text);
        put(r.position, text);
        return;
    }
    case Take::Signed: {
        const QString reply = readTwo(r.address);
        const int sign = fReplyRegister(readOne(r.aux), 0);
        if (sign != 0 && sign != 1)
            throw DoesNotFit();
        const QString high = fRegisterText(reply, 1).right(2);
        const QString low = fRegisterText(reply, 0);
        // A negative value travels with the digit 0 in front of its sign.
        if (sign == 1 && high.at(0) != QLatin1Char('0'))
            throw DoesNotFit();
        QString text = sign == 1 ? QStringLiteral("-") + high.right(1) + low : high + low;
        requireDigits(text.mid(sign));
        put(r.position, text);
        return;
    }
    case Take::Prescale: put(r.position, bcd(r.address, 1).mid(1)); return;
    case Take::Bcd0: put(r.position, bcd(r.address, 0)); return;
    case Take::Bcd1: put(r.position, bcd(r.address, 1)); return;
    case Take::Bcd2: put(r.position, bcd(r.address, 2)); return;
    case Take::Paired: put(r.position, QStringLiteral("0") + bcd(r.address, 3)); return;
    case Take::PlacedBy: {
        const QString digits = bcd(r.address, 3);
        const int p = fDecimalDigit(charAt(r.aux));
        if (p < 0 || p > 3)
            throw DoesNotFit();
        put(r.position, p == 0 ? QStringLiteral("0") + digits : digits.left(6 - p) + QLatin1Char('.') + digits.right(p));
        return;
    }
    }
}

void readRows(const std::vector<Row>& rows)
{
    for (const Row& r : rows)
        readRow(r);
}

// A selector just stored, as a decimal digit; outside lo..hi it fails.
int selector(int position, int lo, int hi)
{
    const int v = fDecimalDigit(charAt(position));
    if (v < lo || v > hi)
        throw DoesNotFit();
    return v;
}

// The third series' counter set values sit in the slot of the counting
// direction of the input mode at `position`.
int setValueSlot(int position)
{
    const int input = selector(position, 0, 7);
    return (input <= 2 || input == 6) ? 0x556 : 0x55A;
}

std::int16_t runReader(void (*reader)())
{
    try {
        reader();
        return 0;
    } catch (const std::exception&) {
        // A failed read has shown its message; what does not fit shows none.
        return 1;
    }
}

// ---------------------------------------------------------------------------
// Third series.

const std::vector<Row> kHead_J8 {
    { 0x4FE, Take::Option, 8, 1 },  // key protection
    { 0x696, Take::Option, 9, 1 },  // power saving
    { 0x606, Take::Option, 21, 1 }, // function group
};
constexpr int kTimerSlot_J8[8] = { 0x45C, 0x460, 0x466, 0x46C, 0x474, 0x47C, 0x486, 0x490 };
const std::vector<Row> kCounterB_J8 {
    { 0x55E, Take::Option, 52, 7 },  // input mode
    { 0x554, Take::Option, 53, 3 },  // decimal point
    { 0x54C, Take::Option, 54, 3 },  // counting speed
    { 0x560, Take::Option, 55, 13 }, // output
    { 0x550, Take::Bcd2, 57 },       // prescale
};
const std::vector<Row> kTachoB_J8 {
    { 0x614, Take::Option, 91, 3 }, // averaging
    { 0x554, Take::Option, 92, 3 }, // decimal point
    { 0x54C, Take::Option, 93, 3 }, // counting speed
    { 0x612, Take::Option, 94, 1 }, // output
    { 0x550, Take::Bcd2, 95 },      // prescale
    { 0x556, Take::PlacedBy, 101, 15, 92 }, // set value
    { 0x626, Take::Bcd0, 108 },     // startup time
};
const std::vector<Row> kDualTimer_J8 {
    { 0x63A, Take::Option, 131, 1 }, { 0x632, Take::Paired, 132 }, { 0x63E, Take::Bcd0, 139 },
    { 0x63C, Take::Option, 151, 1 }, { 0x636, Take::Paired, 152 }, { 0x642, Take::Bcd0, 159 },
};
const std::vector<Row> kDualCounterA_J8 {
    { 0x670, Take::Option, 171, 2 }, // sub-type
    { 0x67A, Take::Option, 172, 1 }, // counter A output
    { 0x672, Take::Paired, 173 },
    { 0x676, Take::Bcd0, 180 },
    { 0x55E, Take::Option, 191, 7 },  // counter B input mode
    { 0x54C, Take::Option, 192, 3 },  // counting speed
    { 0x560, Take::Option, 193, 13 }, // output
};
const std::vector<Row> kDualTacho_J8 {
    { 0x694, Take::Option, 221, 1 }, { 0x690, Take::Paired, 222 }, { 0x614, Take::Option, 231, 3 },
    { 0x54C, Take::Option, 232, 3 }, { 0x612, Take::Option, 233, 1 }, { 0x556, Take::Paired, 234 },
    { 0x626, Take::Bcd0, 241 },
};
const std::vector<Row> kTail_J8 {
    { 0x49A, Take::Option, 251, 1 }, // signal width
    { 0x54E, Take::Option, 252, 1 }, // NPN / PNP
};

void upload_J8()
{
    readRows(kHead_J8);
    if (selector(21, 0, 1) == 0) {
        const int m = fLowByte(readOne(0x45A));
        if (m > 7)
            throw DoesNotFit();
        put(25, QString::number(m / 2));
        put(26, QString::number(m % 2));
        readRow({ kTimerSlot_J8[m], m < 2 ? Take::Bcd0 : Take::Bcd1, 29 });
        readRows({ { 0x498, Take::Option, 28, 7 }, { 0x494, Take::Bcd0, 36 }, { 0x610, Take::Option, 51, 1 } });
        if (selector(51, 0, 1) == 0) {
            readRows(kCounterB_J8);
            readRows({ { setValueSlot(52), Take::PlacedBy, 63, 15, 53 }, { 0x562, Take::Bcd0, 70 } });
        } else {
            readRows(kTachoB_J8);
        }
    } else {
        readRow({ 0x630, Take::Option, 130, 2 });
        switch (selector(130, 0, 2)) {
        case 0: readRows(kDualTimer_J8); break;
        case 1:
            readRows(kDualCounterA_J8);
            readRows({ { setValueSlot(191), Take::Paired, 195 }, { 0x562, Take::Bcd0, 202 } });
            break;
        default: readRows(kDualTacho_J8); break;
        }
    }
    readRows(kTail_J8);
}

// ---------------------------------------------------------------------------
// Timer series.

const std::vector<Row> kHead_J2 {
    { 0x438, Take::Option, 10, 4 }, // key-protect level
    { 0x434, Take::Option, 11, 1 }, // reset input signal width
    { 0x436, Take::Option, 12, 1 }, // NPN / PNP
    { 0x43C, Take::Option, 13, 1 }, // key protection
    { 0x432, Take::Option, 31, 2 }, // function
};
const std::vector<Row> kFunctions_J2[3] = {
    { // timer
        { 0x440, Take::Option, 32, 9 }, { 0x442, Take::Option, 33, 1 }, { 0x444, Take::Option, 34, 9 },
        { 0x44A, Take::Six, 35 }, { 0x446, Take::Six, 41 }, { 0x44E, Take::Four, 47 } },
    { // twin timer
        { 0x460, Take::Option, 81, 9 }, { 0x462, Take::Option, 82, 9 }, { 0x464, Take::Option, 83, 1 },
        { 0x466, Take::Option, 84, 1 }, { 0x468, Take::Six, 85 }, { 0x46C, Take::Six, 91 } },
    { // 2-stage timer
        { 0x480, Take::Option, 121, 1 }, { 0x482, Take::Option, 122, 9 }, { 0x484, Take::Option, 123, 1 },
        { 0x486, Take::Six, 124 }, { 0x48A, Take::Six, 130 } },
};

void upload_J2()
{
    readRows(kHead_J2);
    readRows(kFunctions_J2[selector(31, 0, 2)]);
}

// ---------------------------------------------------------------------------
// Counter series.

const std::vector<Row> kHead_J4 {
    { 0x438, Take::Option, 10, 4 }, // key-protect level
    { 0x6A6, Take::Option, 11, 3 }, // decimal point
    { 0x436, Take::Option, 12, 1 }, // NPN / PNP
    { 0x6A8, Take::Prescale, 13 },
    { 0x6A4, Take::Option, 19, 1 }, // counting speed
    { 0x434, Take::Option, 20, 1 }, // reset input signal width
    { 0x43C, Take::Option, 21, 1 }, // key protection
    { 0x432, Take::Option, 31, 8 }, // function
};
const std::vector<Row> kOneStage_J4 {
    { 0x6A0, Take::Option, 32, 4 }, { 0x6A2, Take::Option, 33, 11 }, { 0x6B4, Take::Six, 36 },
    { 0x6AC, Take::Signed, 42, 15, 0x6C6 },
};
const std::vector<Row> kTwoStage_J4 {
    { 0x6A0, Take::Option, 81, 4 }, { 0x6A2, Take::Option, 82, 11 }, { 0x6B4, Take::Six, 85 },
    { 0x6B8, Take::Six, 91 }, { 0x6AC, Take::Signed, 97, 15, 0x6C6 }, { 0x6B0, Take::Signed, 103, 15, 0x6C8 },
};
const std::vector<Row> kBatch_J4 {
    { 0x6A0, Take::Option, 131, 4 }, { 0x6A2, Take::Option, 132, 11 }, { 0x6B4, Take::Six, 135 },
    { 0x6AC, Take::Signed, 141, 15, 0x6C6 }, { 0x6B0, Take::Six, 147 },
};
const std::vector<Row> kDual_J4 {
    { 0x6BC, Take::Option, 131, 1 }, { 0x6A2, Take::Option, 132, 11 }, { 0x6B4, Take::Six, 135 },
    { 0x6AC, Take::Signed, 141, 15, 0x6C6 }, { 0x6B0, Take::Six, 147 },
};
const std::vector<Row> kTacho_J4 {
    { 0x6BE, Take::Option, 181, 3 }, { 0x6C0, Take::Option, 183, 3 }, { 0x6C2, Take::Four, 184 },
    { 0x6C4, Take::Four, 190 }, { 0x6AC, Take::Six, 196 }, { 0x6B0, Take::Six, 202 },
};

void upload_J4()
{
    readRows(kHead_J4);
    switch (selector(31, 3, 8)) {
    case 3:
    case 5: readRows(kOneStage_J4); break;
    case 4: readRows(kTwoStage_J4); break;
    case 6: readRows(kBatch_J4); break;
    case 7: readRows(kDual_J4); break;
    default: readRows(kTacho_J4); break;
    }
}

} // namespace

// The station is nDeviceID, as in every exchange of a transfer.
QString fReadBcdValue(std::int32_t /*station*/, std::int32_t address, std::int16_t layout)
{
    if (layout < 0 || layout > 3)
        return {};
    QString reply;
    if (fReadTwo(address, reply) != 0)
        return {};
    try {
        const QString r0 = fRegisterText(reply, 0);
        const QString r1 = fRegisterText(reply, 1);
        switch (layout) {
        case 0: return r1 + QLatin1Char('.') + r0.right(2);
        case 1: return QStringLiteral("0") + r1.right(2) + r0;
        case 2: return r1.right(2) + QLatin1Char('.') + r0.right(3);
        default: return r1 + r0.right(2);
        }
    } catch (const TransferFault&) {
        return {};
    }
}

std::int16_t fUpload_J8() { return runReader(&upload_J8); }
std::int16_t fUpload_J2() { return runReader(&upload_J2); }
std::int16_t fUpload_J4() { return runReader(&upload_J4); }

std::int16_t fUpload()
{
    MdiState::sCurrentMacType_Upload.clear();
    if (fCommOpen() != 0)
        return kErrUpload;
    try {
        nUploadBuf.fill('0');
        fProgressStartTimer();
        // The station search leaves the silent mode on; every failed read
        // from here on shows its message.
        bSilentErrors = false;

        const std::int16_t identity = fCheckIdentity();
        if (identity == kErrMemoryAddress) {
            fShowErrMsg(kErrMemoryAddress);
            return kErrMemoryAddress;
        }
        if (identity != 0)
            return kErrUpload;
        put(0, QStringLiteral("0100"));
        QString type;
        if (fReadTypeRegister(type) != 0)
            return kErrUpload;
        put(4, type);
        sUploadModelCode = type.left(2);
        QString reply;
        if (fReadOne(0x432, reply) != 0)
            return kErrUpload;
        const int function = fLowByte(reply);

        std::int16_t r = 1;
        QString family;
        if (sUploadModelCode == QLatin1String("01")) {
            r = fUpload_J8();
            family = QStringLiteral("J8");
        } else if (sUploadModelCode == QLatin1String("02")) {
            r = fUpload_J2();
            family = QStringLiteral("J2");
        } else if (sUploadModelCode == QLatin1String("03")) {
            r = fUpload_J4();
            family = QStringLiteral("J4");
        } else if (sUploadModelCode == QLatin1String("04")) {
            r = function > 2 ? fUpload_J4() : fUpload_J2();
            family = QStringLiteral("J6");
        }
        if (r != 0)
            return kErrUpload;
        MdiState::sCurrentMacType_Upload = family;
        return 0;
    } catch (const std::exception&) {
        fShowErrMsg(kErrUpload);
        return kErrUpload;
    }
}

} // namespace varn
