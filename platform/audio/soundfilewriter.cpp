// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/soundfilewriter.h"

#include "platform/audio/audiolog.h"
#include "platform/audio/sndfilelibrary.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Writes a stereo FLAC or Ogg Opus recording through libsndfile's virtual I/O on a descriptor it
// opens itself, so it sees each write error and can cut the file back. After each complete write
// it records the file's size in m_goodSize; a failed write or close truncates the file to that
// size, so what stays ends on an earlier complete write. The first failure is kept in m_errno and
// m_why, and later writes return false at once. On a failed close, a file libsndfile cannot read
// back is removed.
SoundFileWriter::~SoundFileWriter()
{
    close();
}

QString SoundFileWriter::extension(Format format)
{
    return format == Format::Flac ? QStringLiteral("flac") : QStringLiteral("ogg");
}

bool SoundFileWriter::open(const QString& path, Format format, int sampleRate, const Tags& tags, QString* why)
{
    close();
    m_errno = 0;
    m_why.clear();
    m_frames = 0;
    if (!SndfileLibrary::load()) {
        if (why)
            *why = QStringLiteral("cannot record: libsndfile cannot be loaded");
        return false;
    }
    const SndfileLibrary& sf = SndfileLibrary::functions();
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL: an existing file is never overwritten, creating fails instead; 0666 is narrowed by
    // the umask.
    m_fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        const int error = errno;
        if (why)
            *why = QStringLiteral("cannot create %1: %2")
                       .arg(path, QString::fromLocal8Bit(std::strerror(error)));
        return false;
    }
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 2;
    info.format =
        format == Format::Flac ? (SF_FORMAT_FLAC | SF_FORMAT_PCM_16) : (SF_FORMAT_OGG | SF_FORMAT_OPUS);
    // One static table serves all writers; the pointer handed to open_virtual, this, picks the
    // writer in each callback.
    static SF_VIRTUAL_IO io{&ioLength, &ioSeek, &ioRead, &ioWrite, &ioTell};
    m_ioErrno = 0;
    // Errors in the callbacks land in m_ioErrno, as libsndfile reports only its own code; either
    // one means failure.
    m_file = sf.open_virtual(&io, SFM_WRITE, &info, this);
    if (!m_file || m_ioErrno != 0) {
        const QString reason = m_ioErrno != 0 ? QString::fromLocal8Bit(std::strerror(m_ioErrno))
                                              : QString::fromUtf8(sf.strerror(nullptr));
        if (m_file)
            sf.close(m_file);
        m_file = nullptr;
        if (why)
            *why = QStringLiteral("cannot write %1: %2").arg(path, reason);
        ::close(m_fd);
        // The half-made file is removed, so a retry with the same name passes O_EXCL.
        m_fd = -1;
        ::unlink(name.constData());
        return false;
    }
    m_path = path;
    // Ogg pages go out every 200 ms, so a full disk loses no more than that.
    double pageMs = 200.0;
    sf.command(m_file, SFC_SET_OGG_PAGE_LATENCY_MS, &pageMs, sizeof(pageMs));
    // Float samples beyond full scale are clipped, not wrapped.
    sf.command(m_file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto tag = [this, &sf](int kind, const QString& text) {
        if (!text.isEmpty())
            sf.set_string(m_file, kind, text.toUtf8().constData());
    };
    tag(SF_STR_TITLE, tags.title);
    tag(SF_STR_ARTIST, tags.artist);
    tag(SF_STR_COMMENT, tags.comment);
    tag(SF_STR_DATE, tags.date);
    tag(SF_STR_SOFTWARE, tags.software);
    struct stat st
    {
    };
    // The header as written so far is the size a later failure cuts back to.
    m_goodSize = ::fstat(m_fd, &st) == 0 ? st.st_size : 0;
    return true;
}

bool SoundFileWriter::fail(const char* what, int error)
{
    // Zero, a libsndfile failure with no errno, becomes EIO, so m_errno always marks the writer as
    // failed.
    m_errno = error != 0 ? error : EIO;
    m_why = QStringLiteral("%1: %2").arg(QString::fromLatin1(what),
                                         QString::fromLocal8Bit(std::strerror(m_errno)));
    qCWarning(lcAudio) << "recording:" << m_why;
    cutBack();
    return false;
}

void SoundFileWriter::cutBack()
{
    if (m_fd >= 0 && ::ftruncate(m_fd, m_goodSize) != 0)
        qCWarning(lcAudio) << "recording: cannot cut the file back:" << std::strerror(errno);
}

bool SoundFileWriter::write(const float* interleavedStereo, int frames)
{
    if (!m_file || m_errno != 0)
        return false;
    const SndfileLibrary& sf = SndfileLibrary::functions();
    const sf_count_t written = sf.writef_float(m_file, interleavedStereo, frames);
    // A short count or a libsndfile error is a failure even without an errno; fail() then records
    // EIO.
    if (m_ioErrno != 0 || written != frames || sf.error(m_file) != SF_ERR_NO_ERROR)
        return fail("writing failed", m_ioErrno);
    m_frames += written;
    struct stat st
    {
    };
    // The good size moves forward only after a complete write; if fstat fails the earlier one
    // stays.
    if (::fstat(m_fd, &st) == 0)
        m_goodSize = st.st_size;
    return true;
}

bool SoundFileWriter::close()
{
    if (!m_file)
        return m_errno == 0;
    const SndfileLibrary& sf = SndfileLibrary::functions();
    const int result = sf.close(m_file);
    m_file = nullptr;
    bool ok = m_errno == 0;
    // Only the first failure is reported; after an earlier one the file is just cut back.
    if (ok && (result != 0 || m_ioErrno != 0))
        ok = fail("finishing the file failed", m_ioErrno);
    else if (!ok)
        cutBack(); // libsndfile's last pages may have half reached the disk
    const int fd = m_fd;
    m_fd = -1;
    // The descriptor is closed even after a failure; a close error counts only where nothing
    // failed before.
    if (::close(fd) != 0 && ok)
        ok = fail("closing the file failed", errno);
    if (!ok) {
        SF_INFO info{};
        const QByteArray name = QFile::encodeName(m_path);
        // Reopening by path checks whether a readable file is left; one with no sound is deleted
        // rather than kept.
        SNDFILE* check = sf.open(name.constData(), SFM_READ, &info);
        if (check) {
            sf.close(check);
        } else {
            qCWarning(lcAudio) << "recording:" << m_path << "holds no sound; removed";
            ::unlink(name.constData());
        }
    }
    return ok;
}

sf_count_t SoundFileWriter::ioLength(void* self)
{
    struct stat st
    {
    };
    return ::fstat(static_cast<SoundFileWriter*>(self)->m_fd, &st) == 0 ? st.st_size : -1;
}

sf_count_t SoundFileWriter::ioSeek(sf_count_t offset, int whence, void* self)
{
    return ::lseek(static_cast<SoundFileWriter*>(self)->m_fd, offset, whence);
}

sf_count_t SoundFileWriter::ioRead(void* data, sf_count_t count, void* self)
{
    const ssize_t got = ::read(static_cast<SoundFileWriter*>(self)->m_fd, data, std::size_t(count));
    // A read error reads as 0 bytes, which libsndfile takes as the end of the file.
    return got < 0 ? 0 : got;
}

sf_count_t SoundFileWriter::ioWrite(const void* data, sf_count_t count, void* self)
{
    auto* writer = static_cast<SoundFileWriter*>(self);
    const char* bytes = static_cast<const char*>(data);
    sf_count_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(writer->m_fd, bytes + done, std::size_t(count - done));
        // An interrupted write is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (writer->m_ioErrno == 0)
                writer->m_ioErrno = n < 0 ? errno : ENOSPC;
            break;
        }
        done += n;
    }
    // The bytes written; a short count with m_ioErrno set makes write() and close() fail.
    return done;
}

sf_count_t SoundFileWriter::ioTell(void* self)
{
    return ::lseek(static_cast<SoundFileWriter*>(self)->m_fd, 0, SEEK_CUR);
}
