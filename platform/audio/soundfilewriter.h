// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <sndfile.h>

// One sound file written through libsndfile: stereo at one rate, Ogg Opus or
// FLAC, with its tags written ahead of the sound. The file is made new (an
// existing one is never replaced). A write that fails (a full disk) cuts the
// file back to the last whole write, so what was written before stays
// playable; nothing more is written after that. A file cut back to no
// sound at all (the disk full before its first page of sound) is removed.
class SoundFileWriter
{
public:
    enum class Format
    {
        OggOpus,
        Flac
    };
    struct Tags
    {
        QString title;
        QString artist;
        QString comment;
        QString date;
        QString software;
    };

    SoundFileWriter() = default;
    ~SoundFileWriter();
    SoundFileWriter(const SoundFileWriter&) = delete;
    SoundFileWriter& operator=(const SoundFileWriter&) = delete;

    // False with a one-line reason in `why`.
    bool open(const QString& path, Format format, int sampleRate, const Tags& tags, QString* why);
    // False when the file took less than all of it; why() says what failed.
    bool write(const float* interleavedStereo, int frames);
    // Ends the file (its last pages). False when that failed; the file is
    // then cut back to the last whole write.
    bool close();

    bool isOpen() const { return m_file != nullptr; }
    // errno of the failure (ENOSPC for a full disk), 0 for none.
    int failure() const { return m_errno; }
    QString why() const { return m_why; }
    qint64 framesWritten() const { return m_frames; }

    static QString extension(Format format);

private:
    bool fail(const char* what, int error);
    void cutBack();
    // libsndfile writes through these, so that every failed write is seen
    // (it does not report them all itself).
    static sf_count_t ioLength(void* self);
    static sf_count_t ioSeek(sf_count_t offset, int whence, void* self);
    static sf_count_t ioRead(void* data, sf_count_t count, void* self);
    static sf_count_t ioWrite(const void* data, sf_count_t count, void* self);
    static sf_count_t ioTell(void* self);

    QString m_path;
    SNDFILE* m_file = nullptr;
    int m_fd = -1;
    qint64 m_goodSize = 0; // the file's size after the last whole write
    qint64 m_frames = 0;
    int m_errno = 0;
    int m_ioErrno = 0; // the first write that failed, since the last check
    QString m_why;
};
