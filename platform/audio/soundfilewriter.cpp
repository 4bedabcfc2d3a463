// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/soundfilewriter.h"

#include "platform/audio/audiolog.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    const QByteArray name = QFile::encodeName(path);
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
    m_file = sf_open_fd(m_fd, SFM_WRITE, &info, SF_FALSE);
    if (!m_file) {
        if (why)
            *why = QStringLiteral("cannot write %1: %2").arg(path, QString::fromUtf8(sf_strerror(nullptr)));
        ::close(m_fd);
        m_fd = -1;
        ::unlink(name.constData());
        return false;
    }
    // Float samples beyond full scale are clipped, not wrapped.
    sf_command(m_file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto tag = [this](int kind, const QString& text) {
        if (!text.isEmpty())
            sf_set_string(m_file, kind, text.toUtf8().constData());
    };
    tag(SF_STR_TITLE, tags.title);
    tag(SF_STR_ARTIST, tags.artist);
    tag(SF_STR_COMMENT, tags.comment);
    tag(SF_STR_DATE, tags.date);
    tag(SF_STR_SOFTWARE, tags.software);
    struct stat st
    {
    };
    m_goodSize = ::fstat(m_fd, &st) == 0 ? st.st_size : 0;
    return true;
}

bool SoundFileWriter::fail(const char* what, int error)
{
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
    errno = 0;
    const sf_count_t written = sf_writef_float(m_file, interleavedStereo, frames);
    const int error = errno;
    if (written != frames || sf_error(m_file) != SF_ERR_NO_ERROR)
        return fail("writing failed", error);
    m_frames += written;
    struct stat st
    {
    };
    if (::fstat(m_fd, &st) == 0)
        m_goodSize = st.st_size;
    return true;
}

bool SoundFileWriter::close()
{
    if (!m_file)
        return m_errno == 0;
    errno = 0;
    const int result = sf_close(m_file);
    const int error = errno;
    m_file = nullptr;
    bool ok = m_errno == 0;
    if (ok && result != 0)
        ok = fail("finishing the file failed", error);
    else if (!ok)
        cutBack(); // libsndfile's last pages may have half reached the disk
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && ok)
        ok = fail("closing the file failed", errno);
    return ok;
}
