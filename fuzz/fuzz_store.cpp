// The store's reader on damaged files: a good store file with the input's edits applied (each
// four bytes: where, how, and a byte to flip in or write; or a cut), with or without a backup
// copy. Whatever the damage, the open ends in a known state with nothing changed silently,
// and the store can be written and read back after it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreFile.h"

namespace {

namespace fs = std::filesystem;
using zuvo::PreferenceStore;
using zuvo::PrefValue;
using zuvo::StoreFile;
using Opened = StoreFile::Opened;

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Fixture {
    std::string folder;
    std::string path;
    std::map<std::string, PrefValue> values;
    std::string file;    // the good file's bytes
    std::string backup;  // and its backup copy's

    Fixture() {
        zuvo::log().setEcho(false);
        // Memory, where there is some: each open makes SQLite sync the file.
        std::string base = fs::exists("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string();
        std::string pattern = base + "/zuvo-fuzz-store-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        path = folder + "/prefs.db";
        PreferenceStore store;
        StoreFile f(store);
        f.open(path);
        for (int i = 0; i < 20; ++i) {
            store.setInt("int" + std::to_string(i), i * 1000 - 7);
            store.setFloat("float" + std::to_string(i), 0.5f * static_cast<float>(i));
            store.setText("text" + std::to_string(i), "dilek " + std::to_string(i) + " ğüşıöç");
        }
        if (!f.closeClean()) std::abort();
        values = store.snapshot();
        file = readBytes(path);
        backup = readBytes(StoreFile::backupPath(path));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Fixture fx;
    if (size == 0) return 0;
    const bool withBackup = data[0] & 1;
    std::string bytes = fx.file;
    for (std::size_t i = 1; i + 4 <= size; i += 4) {
        std::size_t at = (data[i] | data[i + 1] << 8 | (data[i + 2] & 0x7F) << 16) % bytes.size();
        if (data[i + 2] & 0x80)
            bytes[at] = static_cast<char>(data[i + 3]);
        else if (data[i + 3] == 0 && at > 0)
            bytes.resize(at);
        else
            bytes[at] = static_cast<char>(bytes[at] ^ data[i + 3]);
    }
    for (const auto& entry : fs::directory_iterator(fx.folder)) fs::remove_all(entry.path());
    writeBytes(fx.path, bytes);
    if (withBackup) writeBytes(StoreFile::backupPath(fx.path), fx.backup);

    PreferenceStore store;
    StoreFile file(store);
    file.busyWaitSeconds = 0;
    const Opened opened = file.open(fx.path);
    for (const auto& [key, value] : store.snapshot())
        if (auto* t = std::get_if<std::string>(&value); t && !zuvo::utf8::valid(*t))
            __builtin_trap();
    switch (opened) {
        case Opened::Loaded:
            if (store.snapshot() != fx.values) __builtin_trap();  // a silent change
            break;
        case Opened::FromBackup:
            if (!withBackup || store.snapshot() != fx.values) __builtin_trap();
            break;
        case Opened::Defaults:
            if (withBackup || !store.snapshot().empty()) __builtin_trap();
            break;
        case Opened::Created:
        case Opened::InUse:
            __builtin_trap();  // the file was there, and nobody holds it
    }
    // Whatever came back can be saved and read again.
    store.setInt("after", 1);
    if (!file.closeClean()) __builtin_trap();
    PreferenceStore again;
    StoreFile reread(again);
    if (reread.open(fx.path) != Opened::Loaded || again.getInt("after") != 1) __builtin_trap();
    return 0;
}
