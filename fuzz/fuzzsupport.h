// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// Shared by the fuzz harnesses: a scratch folder that stands in for the
// user's configuration folder, and quiet logging (every malformed input
// warns, and printing the warnings would slow fuzzing down).
namespace fuzzsupport {

// Sets XDG_CONFIG_HOME and XDG_DATA_HOME to a fresh folder, once per
// process, and silences the fmradio.* logging categories.
void setUp();

// The input as bytes, without copying.
inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Writes `contents` to `path` (a file under the scratch folder), creating
// its folder; aborts when that fails, since the harness would test nothing.
void writeFile(const QString& path, const QByteArray& contents);

// Ends the run with a report of what broke: libFuzzer keeps the input.
[[noreturn]] void fail(const char* what);

} // namespace fuzzsupport
