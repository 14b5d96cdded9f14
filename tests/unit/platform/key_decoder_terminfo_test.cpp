// The decoder against the key strings that the terminal descriptions of this
// system record for the terminals people run the program in: whatever a
// terminal's entry says its keys send must decode to the right BIOS key.
#include <curses.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <term.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/key_decoder.h"

namespace {

struct Capability {
    const char* name;
    std::uint16_t key;
};

const std::vector<Capability> PROGRAM_KEYS = {
    {"kf1", extendedKey(SCAN_F1)},
    {"kf2", extendedKey(SCAN_F2)},
    {"kf3", extendedKey(SCAN_F3)},
    {"kf4", extendedKey(SCAN_F4)},
    {"kf5", extendedKey(SCAN_F5)},
    {"kf6", extendedKey(SCAN_F6)},
    {"kf7", extendedKey(SCAN_F7)},
    {"kf8", extendedKey(SCAN_F8)},
    {"kf9", extendedKey(SCAN_F9)},
    {"kf10", extendedKey(SCAN_F10)},
    {"kcuu1", extendedKey(SCAN_UP)},
    {"kcud1", extendedKey(SCAN_DOWN)},
    {"kcub1", extendedKey(SCAN_LEFT)},
    {"kcuf1", extendedKey(SCAN_RIGHT)},
    {"khome", extendedKey(SCAN_HOME)},
    {"kend", extendedKey(SCAN_END)},
    {"kpp", extendedKey(SCAN_PGUP)},
    {"knp", extendedKey(SCAN_PGDN)},
    {"kich1", extendedKey(SCAN_INS)},
    {"kdch1", extendedKey(SCAN_DEL)},
    {"kLFT5", extendedKey(SCAN_CTRL_LEFT)},
    {"kRIT5", extendedKey(SCAN_CTRL_RIGHT)},
    {"kbs", KEYCODE_BACKSPACE},
};

// Loads a terminal description; false when the system lacks it.
bool loadTerminal(const char* name) {
    int fd = open("/dev/null", O_RDWR);
    int error = 0;
    bool loaded = setupterm(name, fd, &error) == OK;
    close(fd);
    return loaded;
}

// The capability's string, or empty when the terminal does not have it.
std::string keyString(const char* name) {
    char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) {
        return {};
    }
    return value;
}

std::vector<std::uint16_t> decode(const std::string& bytes) {
    KeyDecoder decoder;
    std::vector<std::uint16_t> keys;
    for (char c : bytes) {
        decoder.feed(static_cast<std::uint8_t>(c), keys);
    }
    decoder.timedOut(keys);
    return keys;
}

bool isProgramKey(std::uint16_t key) {
    for (const Capability& capability : PROGRAM_KEYS) {
        if (capability.key == key) {
            return true;
        }
    }
    return key == KEYCODE_ENTER || key == KEYCODE_ESC || key == KEYCODE_CTRL_Y ||
           key == KEYCODE_CTRL_Z;
}

class KeyDecoderTerminfo : public ::testing::TestWithParam<const char*> {
  protected:
    void TearDown() override {
        if (cur_term != nullptr) {
            del_curterm(cur_term);
        }
    }
};

}  // namespace

TEST_P(KeyDecoderTerminfo, EveryKeyOfTheProgramDecodesAsItsEntrySays) {
    ASSERT_TRUE(loadTerminal(GetParam())) << "no terminal description for " << GetParam();
    int found = 0;
    for (const Capability& capability : PROGRAM_KEYS) {
        std::string bytes = keyString(capability.name);
        if (bytes.empty()) {
            continue;  // the terminal has no such key
        }
        ++found;
        EXPECT_EQ(decode(bytes), std::vector<std::uint16_t>{capability.key})
            << GetParam() << " " << capability.name;
    }
    EXPECT_GE(found, 14) << "the entry of " << GetParam() << " lacks the usual keys";
}

// Shifted and further function keys (kf11 .. kf63) may mean nothing to the
// program, but must never pass for one of its keys.
TEST_P(KeyDecoderTerminfo, FurtherFunctionKeysAreNeverKeysOfTheProgram) {
    ASSERT_TRUE(loadTerminal(GetParam()));
    for (int n = 11; n <= 63; ++n) {
        std::string name = "kf" + std::to_string(n);
        std::string bytes = keyString(name.c_str());
        if (bytes.empty()) {
            continue;
        }
        std::vector<std::uint16_t> keys = decode(bytes);
        ASSERT_EQ(keys.size(), 1u) << GetParam() << " " << name;
        EXPECT_FALSE(isProgramKey(keys[0])) << GetParam() << " " << name;
    }
}

// Ctrl-Y and Ctrl-Z come as their control bytes from every terminal, and no
// key of the entry sends those bytes or decodes as them.
TEST_P(KeyDecoderTerminfo, CtrlYAndCtrlZAreTheirControlBytesAndNoOtherKey) {
    ASSERT_TRUE(loadTerminal(GetParam()));
    EXPECT_EQ(decode("\x19"), std::vector<std::uint16_t>{KEYCODE_CTRL_Y}) << GetParam();
    EXPECT_EQ(decode("\x1A"), std::vector<std::uint16_t>{KEYCODE_CTRL_Z}) << GetParam();
    for (const Capability& capability : PROGRAM_KEYS) {
        std::string bytes = keyString(capability.name);
        if (!bytes.empty()) {
            EXPECT_NE(bytes, "\x19") << GetParam() << " " << capability.name;
            EXPECT_NE(bytes, "\x1A") << GetParam() << " " << capability.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Terminals, KeyDecoderTerminfo,
                         ::testing::Values("xterm", "xterm-256color", "tmux", "tmux-256color",
                                           "screen", "screen-256color", "linux", "rxvt",
                                           "rxvt-unicode", "vt220"),
                         [](const ::testing::TestParamInfo<const char*>& test) {
                             std::string name = test.param;
                             for (char& c : name) {
                                 if (c == '-')
                                     c = '_';
                             }
                             return name;
                         });
