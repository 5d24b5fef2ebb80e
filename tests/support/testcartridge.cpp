#include "tests/support/testcartridge.h"

#include <bit>

namespace TestCartridge {

namespace {

constexpr int RomSize = 128 * 1024;

// The header, as LoROM cartridges keep it at the end of their first 32 KiB.
constexpr int HeaderOffset = 0x7FC0;
constexpr char Title[] = "PARTY TEST CARTRIDGE "; // 21 characters, padded with a space
constexpr int MapModeOffset = 0x7FD5;
constexpr int CartridgeTypeOffset = 0x7FD6;
constexpr int RomSizeOffset = 0x7FD7;
constexpr int RamSizeOffset = 0x7FD8;
constexpr int RegionOffset = 0x7FD9;
constexpr int ComplementOffset = 0x7FDC;
constexpr int ChecksumOffset = 0x7FDE;
constexpr quint8 LoRomMapMode = 0x20;
constexpr quint8 RomOnly = 0x00;
constexpr quint8 RomAndBatteryRam = 0x02;
constexpr quint8 RomSizeCode = 0x07; // 1 KiB << 7 = 128 KiB
constexpr quint8 NorthAmerica = 0x01;

// The vectors the CPU jumps through: reset, and the interrupts in native and in
// emulation mode, none of which the code enables.
constexpr int ResetVectorOffset = 0x7FFC;
constexpr int InterruptVectorOffsets[] = {0x7FE4, 0x7FE6, 0x7FE8, 0x7FEA, 0x7FEE, 0x7FF4, 0x7FF8, 0x7FFA, 0x7FFE};

// Where the pieces sit in the image. LoROM shows image offset N (N < 0x8000) at
// $00:8000 + N.
constexpr int CodeOffset = 0x0000;
constexpr int InterruptHandlerOffset = 0x0040;
constexpr int PartyOffset = 0x0100;
constexpr int GoldOffset = PartyOffset + PartySize;

constexpr int busAddress(int imageOffset)
{
    return 0x8000 + imageOffset;
}

constexpr char low(int word)
{
    return char(word & 0xFF);
}

constexpr char high(int word)
{
    return char((word >> 8) & 0xFF);
}

void putWord(QByteArray& image, int offset, int word)
{
    image[offset] = low(word);
    image[offset + 1] = high(word);
}

// 65816 code, hand-assembled. MVN copies A + 1 bytes from bank:X to bank:Y; its
// operand bytes are the destination bank, then the source bank.
QByteArray code()
{
    const int party = busAddress(PartyOffset);
    const int gold = busAddress(GoldOffset);
    const char bytes[] = {
        '\x78',                                         // sei           no interrupts
        '\x18',                                         // clc
        '\xFB',                                         // xce           native mode
        '\x9C', '\x00', '\x42',                         // stz $4200     no NMI, timer IRQ or auto-joypad (A is 8 bits yet)
        '\xC2', '\x30',                                 // rep #$30      16-bit A, X and Y
        '\xA9', low(PartySize - 1), high(PartySize - 1), // lda #639
        '\xA2', low(party), high(party),                // ldx #party    in bank $00
        '\xA0', low(PartyAddress), high(PartyAddress),  // ldy #$1040    in bank $7E
        '\x54', '\x7E', '\x00',                         // mvn $00 -> $7E
        '\xA9', low(GoldSize - 1), high(GoldSize - 1),  // lda #2
        '\xA2', low(gold), high(gold),                  // ldx #gold
        '\xA0', low(GoldAddress), high(GoldAddress),    // ldy #$5020
        '\x54', '\x7E', '\x00',                         // mvn $00 -> $7E
        '\x80', '\xFE',                                 // bra *         spin: no stack, no work RAM
    };
    return QByteArray(bytes, sizeof bytes);
}

// The size code of the header: battery RAM is 1 KiB << code; 0 means none.
int ramSizeCode(int batteryRamKiB)
{
    if (batteryRamKiB == 0)
        return 0;
    if (batteryRamKiB < 2 || batteryRamKiB > 128 || !std::has_single_bit(unsigned(batteryRamKiB)))
        return -1;
    return std::countr_zero(unsigned(batteryRamKiB));
}

// Where a party record keeps the fields the sample fills in.
constexpr int RecordSize = 160;
constexpr int NameOffset = 0;
constexpr int LevelOffset = 10;
constexpr int HpOffsets[] = {12, 14}; // current and maximum, 16 bits each
constexpr int ApOffsets[] = {16, 18};
constexpr int ExpOffset = 20; // 24 bits

// Names in the game's own letters: capitals at 0xC1, small letters at 0x81, 0 ends.
QByteArray gameName(const char (&latin)[5])
{
    QByteArray name(4, '\0');
    for (int i = 0; i < 4 && latin[i]; ++i) {
        const char c = latin[i];
        name[i] = char(c >= 'a' ? c - 'a' + 0x81 : c - 'A' + 0xC1);
    }
    return name;
}

void putLittleEndian(QByteArray& bytes, int offset, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

} // namespace

QByteArray build(int batteryRamKiB, QByteArrayView party, QByteArrayView gold)
{
    const int sizeCode = ramSizeCode(batteryRamKiB);
    if (sizeCode < 0 || party.size() != PartySize || gold.size() != GoldSize)
        return {};

    QByteArray image(RomSize, '\0');
    const QByteArray program = code();
    image.replace(CodeOffset, program.size(), program);
    image[InterruptHandlerOffset] = '\x40'; // rti
    image.replace(PartyOffset, PartySize, party.toByteArray());
    image.replace(GoldOffset, GoldSize, gold.toByteArray());

    image.replace(HeaderOffset, sizeof Title - 1, Title);
    image[MapModeOffset] = char(LoRomMapMode);
    image[CartridgeTypeOffset] = char(batteryRamKiB ? RomAndBatteryRam : RomOnly);
    image[RomSizeOffset] = char(RomSizeCode);
    image[RamSizeOffset] = char(sizeCode);
    image[RegionOffset] = char(NorthAmerica);
    putWord(image, ResetVectorOffset, busAddress(CodeOffset));
    for (int vector : InterruptVectorOffsets)
        putWord(image, vector, busAddress(InterruptHandlerOffset));

    // The checksum is the sum of every byte; a checksum and its complement always
    // add 0x1FE to that sum, so it is taken with a placeholder pair in their place.
    putWord(image, ComplementOffset, 0xFFFF);
    putWord(image, ChecksumOffset, 0x0000);
    quint32 sum = 0;
    for (char byte : std::as_const(image))
        sum += quint8(byte);
    putWord(image, ComplementOffset, int(~sum & 0xFFFF));
    putWord(image, ChecksumOffset, int(sum & 0xFFFF));
    return image;
}

QByteArray sampleParty(int variant)
{
    static const char names[4][5] = {"Aria", "Bron", "Cel", "Dax"};
    QByteArray block(PartySize, '\0');
    for (int member = 0; member < 4; ++member) {
        QByteArray record(RecordSize, '\0');
        for (int offset = 0; offset < RecordSize; ++offset)
            record[offset] = char(0x11 * (member + 1) + 3 * offset + 0x2B * variant);
        record.replace(NameOffset, 4, gameName(names[member]));
        record[LevelOffset] = char(20 + 3 * member + variant);
        for (int hp : HpOffsets)
            putLittleEndian(record, hp, 300 + 45 * member + 7 * variant, 2);
        for (int ap : ApOffsets)
            putLittleEndian(record, ap, 60 + 15 * member + 3 * variant, 2);
        putLittleEndian(record, ExpOffset, 12345 * (member + 1) + 1000 * variant, 3);
        block.replace(member * RecordSize, RecordSize, record);
    }
    return block;
}

QByteArray sampleGold(int variant)
{
    QByteArray gold(GoldSize, '\0');
    putLittleEndian(gold, 0, 123456 + 1111 * variant, GoldSize);
    return gold;
}

} // namespace TestCartridge
