// The movie module: MovieDecoder's work over FFmpeg, loaded when the program first opens a
// movie (process/ProgramModule.h).
#include "platform/movie/MovieModule.h"

// The FFmpeg headers declare plain C functions; without this block the compiler would look for C++
// mangled names and the module would not link.
extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>

namespace platform
{
namespace
{
// The two lists are values for FFmpeg's protocol_whitelist option, separated by commas.
constexpr const char* kFileProtocols = "file";
// An https connection is built on tls, which is built on tcp, and the whitelist applies to the
// nested protocols too, so each layer has to be named.
constexpr const char* kStreamProtocols = "https,tls,tcp,crypto";

// FFmpeg's close functions take the address of a pointer in order to null it. In these deleters
// that is the by-value parameter, so only the copy is nulled, and unique_ptr never calls them with
// null.
struct FormatCloser
{
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecCloser
{
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameCloser
{
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketCloser
{
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct ScaleCloser
{
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResampleCloser
{
    void operator()(SwrContext* s) const { swr_free(&s); }
};
// avformat_open_input replaces the dictionary with the entries it did not use, so what is left
// must be freed after the call whether it succeeded or not.
struct DictionaryGuard
{
    AVDictionary* dictionary = nullptr;
    ~DictionaryGuard() { av_dict_free(&dictionary); }
};

// FFmpeg's own notes (deprecated formats, repaired streams) stay quiet; its errors still reach
// the error output.
void QuietLibraryNotes()
{
    // The log level is global to the library, and decoders may be opened on different threads,
    // hence the single guarded call.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

bool ValidSize(int32_t width, int32_t height)
{
    // Besides refusing empty pictures, the limit keeps the later size arithmetic small: 4096 x
    // 4096 pixels of 4 bytes are 64 MiB, and a row is 16384 bytes, well inside an int.
    return width > 0 && height > 0 && width <= kMaxMovieSide && height <= kMaxMovieSide;
}

// Turns decoded sound frames into interleaved signed 16-bit samples of one or two channels at
// the track's rate (limited to kMinSoundRate..kMaxSoundRate). A frame in another format than
// the last one (a live stream may change between segments) sets the resampler up again.
class SoundConverter
{
public:
    ~SoundConverter() { av_channel_layout_uninit(&m_inLayout); }

    // Fixes the output format for the converter's whole life. A 5.1 track at 48000 comes out as 2
    // channels at 48000, a mono track at 4000 as 1 channel at 8000. Later input changes go through
    // Setup, which leaves these two values alone, so what Channels and Rate report stays true.
    bool Open(const AVCodecContext* codec)
    {
        if (codec->sample_rate <= 0 || codec->ch_layout.nb_channels <= 0)
            return false;
        m_channels = std::min(codec->ch_layout.nb_channels, 2);
        m_rate = std::clamp(codec->sample_rate, kMinSoundRate, kMaxSoundRate);
        return Setup(&codec->ch_layout, codec->sample_fmt, codec->sample_rate);
    }

    int Channels() const { return m_channels; }
    int Rate() const { return m_rate; }

    // Appends the samples of `frame` (null: what the resampler still holds); false when out
    // would pass maxSamples values or the frame cannot be converted.
    bool Append(const AVFrame* frame, std::vector<int16_t>& out, size_t maxSamples)
    {
        // The comparison runs for each frame, as the format can change in mid-stream; a null frame
        // has no format and goes straight to flushing the current resampler.
        if (frame && !Matches(frame) && !Setup(&frame->ch_layout, AVSampleFormat(frame->format), frame->sample_rate))
            return false;
        // An upper bound that also counts samples the resampler has buffered from earlier frames.
        // The limit below is tested against this bound, before out grows.
        const int room = swr_get_out_samples(m_resample.get(), frame ? frame->nb_samples : 0);
        if (room <= 0)
            return room == 0;
        const size_t offset = out.size();
        if (offset + size_t(room) * size_t(m_channels) > maxSamples)
            return false;
        out.resize(offset + size_t(room) * size_t(m_channels));
        uint8_t* target = reinterpret_cast<uint8_t*>(out.data() + offset);
        // Null input tells the resampler that no more is coming, so it gives out its buffered
        // tail.
        const int converted = swr_convert(m_resample.get(), &target, room,
                                          frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr,
                                          frame ? frame->nb_samples : 0);
        if (converted < 0)
        {
            // Takes back the space added above, so a failure leaves out as it was before the call.
            out.resize(offset);
            return false;
        }
        // Fewer samples than the bound may have come out; the unused end is cut so that no zeros
        // slip in between two frames.
        out.resize(offset + size_t(converted) * size_t(m_channels));
        return true;
    }

private:
    bool Matches(const AVFrame* frame) const
    {
        // av_channel_layout_compare gives 0 only for equal layouts; a difference (1) and an error
        // (negative) both count as a mismatch.
        return frame->format == m_inFormat && frame->sample_rate == m_inRate &&
               av_channel_layout_compare(&frame->ch_layout, &m_inLayout) == 0;
    }

    // Builds a resampler from the given input format to the fixed m_channels and m_rate. Samples
    // still buffered in the old resampler are discarded with it.
    bool Setup(const AVChannelLayout* inLayout, AVSampleFormat inFormat, int inRate)
    {
        m_resample.reset();
        av_channel_layout_uninit(&m_inLayout);
        // The source rate is checked here as well as at opening, because a changed frame brings a
        // rate of its own. The limit is 4 x 192000 = 768000 samples a second.
        if (inRate <= 0 || inRate > kMaxSourceSoundRate || inLayout->nb_channels <= 0 ||
            av_channel_layout_copy(&m_inLayout, inLayout) < 0)
            return false;
        m_inFormat = inFormat;
        m_inRate = inRate;
        AVChannelLayout layout{};
        av_channel_layout_default(&layout, m_channels);
        SwrContext* raw = nullptr;
        const int made =
            swr_alloc_set_opts2(&raw, &layout, AV_SAMPLE_FMT_S16, m_rate, &m_inLayout, inFormat, inRate, 0, nullptr);
        // A channel layout may own memory, so the temporary one is released on success and failure
        // alike, as soon as the resampler has been given it.
        av_channel_layout_uninit(&layout);
        m_resample.reset(raw);
        if (made < 0 || !m_resample || swr_init(m_resample.get()) < 0)
        {
            m_resample.reset();
            return false;
        }
        return true;
    }

    std::unique_ptr<SwrContext, ResampleCloser> m_resample;
    AVChannelLayout m_inLayout{};
    int m_inFormat = -1;
    int m_inRate = 0;
    int m_channels = 0;
    int m_rate = 0;
};
} // namespace

// Every input a stream opens (the playlist, its segments and keys) goes through here, so each
// https connection checks the server's certificate and host name against the system's trust
// store; FFmpeg leaves that off unless asked.
using IoOpen = int (*)(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**);
// FFmpeg's own open function, saved before a context's callback is replaced. It is atomic because
// decoders on different threads may store it at the same time.
std::atomic<IoOpen> g_defaultIoOpen{nullptr};

int OpenVerified(AVFormatContext* context, AVIOContext** pb, const char* url, int flags, AVDictionary** options)
{
    av_dict_set(options, "tls_verify", "1", 0);
    return g_defaultIoOpen.load()(context, pb, url, flags, options);
}

namespace
{
using EMedia = MovieDecoder::EMedia;

// The demuxer and decoders of one open movie. ReceiveMedia leaves its result in frame or
// soundFrame; the time functions, Convert and the converter then read it there, and the caller
// releases it afterwards. FFmpeg's interrupt callback holds this object's address, so the object
// must stay where it is while the movie is open.
struct FfmpegDecoder
{
    std::unique_ptr<AVFormatContext, FormatCloser> format;
    std::unique_ptr<AVCodecContext, CodecCloser> codec;
    std::unique_ptr<AVFrame, FrameCloser> frame;
    std::unique_ptr<AVPacket, PacketCloser> packet;
    std::unique_ptr<SwsContext, ScaleCloser> scale;
    // The sound track, when the decoder was opened with its sound and one was found.
    std::unique_ptr<AVCodecContext, CodecCloser> soundCodec;
    std::unique_ptr<AVFrame, FrameCloser> soundFrame;
    SoundConverter converter;
    // Stream numbers within the file, -1 for a track that is not used. Packets never carry -1, so
    // they cannot match a missing track.
    int soundIndex = -1;
    int64_t lastSoundMs = 0;
    // Set once a track can give no more frames. A track that does not exist counts as ended from
    // the start.
    bool pictureEnded = false;
    bool soundEnded = false;
    int streamIndex = -1;
    // The size of the last converted picture; until the first one, the size the stream declares.
    int32_t width = 0;
    int32_t height = 0;
    // Set when the input has run out and the decoders were told to give up the frames they still
    // hold.
    bool draining = false;
    int64_t lastTimeMs = 0;
    // Interrupt state: read by FFmpeg's callback on the decoding thread.
    const std::atomic<bool>* cancel = nullptr;
    uint32_t timeoutMs = 0;
    // When the current wait began. Open sets it once for opening and probing together, and
    // ReceiveMedia sets it again before each packet it reads.
    uint32_t waitStart = 0;
    // The program's clock: network waits are measured on the time the program keeps.
    MovieClock clock = nullptr;

    // FFmpeg polls this during blocking input and gives up the operation when it returns 1.
    static int Interrupt(void* opaque)
    {
        const FfmpegDecoder* self = static_cast<const FfmpegDecoder*>(opaque);
        if (self->cancel && self->cancel->load())
            return 1;
        // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x00000010 is
        // 0x20, or 32 ms. A timeout of 0 means no limit, as for local files.
        return self->timeoutMs != 0 && self->clock() - self->waitStart > self->timeoutMs ? 1 : 0;
    }

    bool Open(const std::string& address, const char* protocols, uint32_t networkTimeoutMs, bool withSound)
    {
        // Allocated by hand, although avformat_open_input could do it, because the interrupt
        // callback must be in place before the open starts to wait.
        AVFormatContext* raw = avformat_alloc_context();
        if (!raw)
            return false;
        raw->interrupt_callback.callback = &FfmpegDecoder::Interrupt;
        raw->interrupt_callback.opaque = this;
        DictionaryGuard options;
        av_dict_set(&options.dictionary, "protocol_whitelist", protocols, 0);
        if (networkTimeoutMs != 0)
        {
            // The option counts microseconds, so 5000 ms becomes 5000000; the 64-bit cast keeps a
            // long timeout from overflowing.
            av_dict_set_int(&options.dictionary, "rw_timeout", int64_t(networkTimeoutMs) * 1000, 0);
            g_defaultIoOpen = raw->io_open;
            raw->io_open = &OpenVerified;
        }
        waitStart = clock();
        // On failure avformat_open_input frees the context itself.
        if (avformat_open_input(&raw, address.c_str(), nullptr, &options.dictionary) < 0)
            return false;
        format.reset(raw);
        if (avformat_find_stream_info(format.get(), nullptr) < 0)
            return false;
        // Sound is opened before the picture because its success decides whether a source without
        // pictures is acceptable.
        if (withSound)
            OpenSound();
        if (!OpenPicture(withSound && soundCodec))
            return false;
        packet.reset(av_packet_alloc());
        if (!packet || (!codec && !soundCodec))
            return false;
        // A missing track is marked as ended so that the end test in ReceiveMedia waits only for
        // tracks that exist.
        pictureEnded = !codec;
        soundEnded = !soundCodec;
        // Other streams (subtitles, data, the sound track unless asked for) are not read into
        // packets we keep.
        for (unsigned i = 0; i < format->nb_streams; ++i)
            if (int(i) != streamIndex && int(i) != soundIndex)
                format->streams[i]->discard = AVDISCARD_ALL;
        return true;
    }

    // The video stream; with `optional`, a source without one (or with only a cover picture)
    // is fine, and a video stream that cannot be decoded is left out.
    bool OpenPicture(bool optional)
    {
        const AVCodec* decoder = nullptr;
        streamIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        // Cover art is stored as a video stream with a single picture; beside a sound track it
        // would make a plain song look like a movie.
        if (streamIndex >= 0 && optional && (format->streams[streamIndex]->disposition & AV_DISPOSITION_ATTACHED_PIC))
            streamIndex = -1;
        if (streamIndex < 0 || !decoder)
        {
            streamIndex = -1;
            return optional;
        }
        const AVCodecParameters* parameters = format->streams[streamIndex]->codecpar;
        // A declared size outside the limits fails the whole open, even when a sound track could
        // have stood alone.
        if (!ValidSize(parameters->width, parameters->height))
            return false;
        codec.reset(avcodec_alloc_context3(decoder));
        frame.reset(av_frame_alloc());
        if (!codec || !frame || avcodec_parameters_to_context(codec.get(), parameters) < 0 ||
            avcodec_open2(codec.get(), decoder, nullptr) < 0)
        {
            codec.reset();
            streamIndex = -1;
            return optional;
        }
        width = parameters->width;
        height = parameters->height;
        return true;
    }

    // A failure here is not an error: it leaves soundCodec null and soundIndex at -1, and
    // OpenPicture then demands a video stream.
    void OpenSound()
    {
        const AVCodec* decoder = nullptr;
        soundIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        if (soundIndex >= 0 && decoder)
        {
            soundCodec.reset(avcodec_alloc_context3(decoder));
            soundFrame.reset(av_frame_alloc());
            // converter.Open belongs to the same condition, so a track that decodes but cannot be
            // resampled counts as no track.
            if (soundCodec && soundFrame &&
                avcodec_parameters_to_context(soundCodec.get(), format->streams[soundIndex]->codecpar) >= 0 &&
                avcodec_open2(soundCodec.get(), decoder, nullptr) >= 0 && converter.Open(soundCodec.get()))
                return;
        }
        soundCodec.reset();
        soundIndex = -1;
    }

    // Takes a decoded frame of one track when it has one; a decoder that ends or fails ends
    // its track only.
    static bool Receive(AVCodecContext* decoder, AVFrame* out, bool& ended)
    {
        if (ended)
            return false;
        const int received = avcodec_receive_frame(decoder, out);
        if (received == 0)
            return true;
        // EAGAIN only means that the decoder wants another packet. Any other code, the end of the
        // stream included, finishes this track for good.
        if (received != AVERROR(EAGAIN))
            ended = true;
        return false;
    }

    // The next decoded frame: a picture in `frame` or sound in `soundFrame`.
    EMedia ReceiveMedia()
    {
        // Each round first asks the decoders for finished frames and reads a packet only when
        // neither has one. One packet can yield several frames, and an emptied decoder has room
        // for the next packet.
        for (;;)
        {
            if (codec && Receive(codec.get(), frame.get(), pictureEnded))
                return EMedia::Picture;
            if (soundCodec && Receive(soundCodec.get(), soundFrame.get(), soundEnded))
                return EMedia::Sound;
            // Tested after both decoders had their turn, so once draining has begun the frames
            // they still held are delivered before the end is reported.
            if ((pictureEnded && soundEnded) || draining)
                return EMedia::End;
            waitStart = clock();
            const int read = av_read_frame(format.get(), packet.get());
            if (read < 0)
            {
                // End of input (or a broken tail): flush what the decoders still hold.
                draining = true;
                // A null packet puts a decoder into its flushing mode; the next rounds then
                // collect its remaining frames.
                if (codec)
                    avcodec_send_packet(codec.get(), nullptr);
                if (soundCodec)
                    avcodec_send_packet(soundCodec.get(), nullptr);
                continue;
            }
            AVCodecContext* target = packet->stream_index == streamIndex  ? codec.get()
                                     : packet->stream_index == soundIndex ? soundCodec.get()
                                                                          : nullptr;
            // Packets of other streams have no target and are passed over as if sent.
            const int sent = target ? avcodec_send_packet(target, packet.get()) : 0;
            // The decoder keeps its own reference to the data, and the packet has to be empty
            // before the next read fills it.
            av_packet_unref(packet.get());
            // A damaged packet is skipped and decoding goes on. Other failures end the movie when
            // they concern the picture, but only the sound when they concern the sound.
            if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA)
            {
                if (target == codec.get())
                    return EMedia::End;
                soundEnded = true;
            }
        }
    }

    int64_t SoundTimeMs() { return StampMs(format->streams[soundIndex], soundFrame.get(), lastSoundMs); }

    int64_t PictureTimeMs() { return StampMs(format->streams[streamIndex], frame.get(), lastTimeMs); }

    // The frame's time from the start of its track; a frame without a stamp keeps the last one.
    static int64_t StampMs(const AVStream* stream, const AVFrame* decoded, int64_t& last)
    {
        // Counted in the stream's time base. With a time base of 1/90000, a stamp of 135000 and a
        // start time of 90000, the difference of 45000 becomes 500 ms.
        int64_t stamp = decoded->best_effort_timestamp;
        if (stamp == AV_NOPTS_VALUE)
            return last;
        if (stream->start_time != AV_NOPTS_VALUE)
            stamp -= stream->start_time;
        last = av_rescale_q(stamp, stream->time_base, AVRational{1, 1000});
        return last;
    }

    bool Convert(std::vector<uint32_t>& argb)
    {
        // The decoded frame's own size is used, not the declared one, because a stream may change
        // its size on the way.
        const int32_t w = frame->width, h = frame->height;
        if (!ValidSize(w, h))
            return false;
        // sws_getCachedContext either reuses the context it is given or frees it and returns
        // another, so ownership is released first; keeping it in the unique_ptr would free it
        // twice.
        scale.reset(sws_getCachedContext(scale.release(), w, h, AVPixelFormat(frame->format), w, h, AV_PIX_FMT_BGRA,
                                         SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!scale)
            return false;
        argb.assign(size_t(w) * size_t(h), 0);
        uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(argb.data()), nullptr, nullptr, nullptr};
        // Rows are packed without padding: 640 pixels make a stride of 2560 bytes.
        const int strides[4] = {w * 4, 0, 0, 0};
        if (sws_scale(scale.get(), frame->data, frame->linesize, 0, h, planes, strides) != h)
            return false;
        // Updated only after a full conversion, so Width and Height always describe the last
        // picture delivered in argb.
        width = w;
        height = h;
        return true;
    }
};

// Gives each open a new FfmpegDecoder, so no state from a previous movie carries over. A failed
// open drops it again, after which the getters answer 0 or false and ReadMedia answers End.
class FfmpegMovieSource final : public MovieSource
{
public:
    explicit FfmpegMovieSource(MovieClock clock) : m_clock(clock) {}

    bool OpenFile(const std::string& path, bool withSound) override
    {
        QuietLibraryNotes();
        m_impl = std::make_unique<FfmpegDecoder>();
        m_impl->clock = m_clock;
        if (m_impl->Open(path, kFileProtocols, 0, withSound))
            return true;
        m_impl.reset();
        return false;
    }

    bool OpenStream(const std::string& url, const std::atomic<bool>* cancel, uint32_t timeoutMs,
                    bool withSound) override
    {
        QuietLibraryNotes();
        m_impl = std::make_unique<FfmpegDecoder>();
        m_impl->clock = m_clock;
        // Must be set before Open, whose first network wait already consults it. Only the pointer
        // is kept, so the caller's flag has to live as long as the source.
        m_impl->cancel = cancel;
        m_impl->timeoutMs = timeoutMs;
        if (m_impl->Open(url, kStreamProtocols, timeoutMs, withSound))
            return true;
        m_impl.reset();
        return false;
    }

    int32_t Width() const override { return m_impl ? m_impl->width : 0; }
    int32_t Height() const override { return m_impl ? m_impl->height : 0; }
    bool HasVideo() const override { return m_impl && m_impl->codec; }
    bool HasSound() const override { return m_impl && m_impl->soundCodec; }
    int SoundChannels() const override { return HasSound() ? m_impl->converter.Channels() : 0; }
    int SoundSampleRate() const override { return HasSound() ? m_impl->converter.Rate() : 0; }

    EMedia ReadMedia(std::vector<uint32_t>& argb, std::vector<int16_t>& pcm, int64_t& timeMs) override
    {
        if (!m_impl)
            return EMedia::End;
        // A picture that cannot be converted (a size change beyond the limits) and a piece of sound
        // that cannot be (a format the resampler refuses, a frame past the limit) are skipped.
        for (;;)
        {
            const EMedia media = m_impl->ReceiveMedia();
            if (media == EMedia::End)
                return media;
            if (media == EMedia::Picture)
            {
                // Read before the frame is released, since av_frame_unref also resets its time
                // stamp.
                timeMs = m_impl->PictureTimeMs();
                const bool converted = m_impl->Convert(argb);
                av_frame_unref(m_impl->frame.get());
                if (converted)
                    return media;
                continue;
            }
            timeMs = m_impl->SoundTimeMs();
            // Append adds to what is there, so clearing makes the limit count for this piece
            // alone: 384000 values are one second of stereo at 192000.
            pcm.clear();
            const bool converted = m_impl->converter.Append(m_impl->soundFrame.get(), pcm, kMaxSoundPiece);
            av_frame_unref(m_impl->soundFrame.get());
            // The resampler may keep a short frame to itself and give out nothing yet; such an
            // empty piece is not reported, and the loop reads on.
            if (converted && !pcm.empty())
                return media;
        }
    }

private:
    MovieClock m_clock;
    std::unique_ptr<FfmpegDecoder> m_impl;
};

std::unique_ptr<MovieSource> CreateSource(MovieClock clock)
{
    return std::make_unique<FfmpegMovieSource>(clock);
}

// Decodes the whole track in one blocking call, without the cancel flag or timeout of
// FfmpegDecoder. When it returns false, out may already hold a format and some samples, so use it
// only after true.
bool DecodeAudio(const std::string& path, MovieAudio& out, size_t maxSamples)
{
    QuietLibraryNotes();
    out = MovieAudio{};
    AVFormatContext* raw = nullptr;
    DictionaryGuard options;
    av_dict_set(&options.dictionary, "protocol_whitelist", kFileProtocols, 0);
    if (avformat_open_input(&raw, path.c_str(), nullptr, &options.dictionary) < 0)
        return false;
    std::unique_ptr<AVFormatContext, FormatCloser> format(raw);
    if (avformat_find_stream_info(format.get(), nullptr) < 0)
        return false;
    const AVCodec* decoder = nullptr;
    const int streamIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (streamIndex < 0 || !decoder)
        return false;
    std::unique_ptr<AVCodecContext, CodecCloser> codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), format->streams[streamIndex]->codecpar) < 0 ||
        avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return false;
    SoundConverter converter;
    if (!converter.Open(codec.get()))
        return false;
    out.channels = converter.Channels();
    out.sampleRate = converter.Rate();

    std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    if (!frame || !packet)
        return false;
    bool draining = false;
    for (;;)
    {
        const int received = avcodec_receive_frame(codec.get(), frame.get());
        if (received == 0)
        {
            // The limit applies to the whole track here: out.samples grows from frame to frame,
            // and the first frame that would pass maxSamples ends the decoding with false.
            const bool kept = converter.Append(frame.get(), out.samples, maxSamples);
            av_frame_unref(frame.get());
            if (!kept)
                return false;
            continue;
        }
        // EAGAIN while draining would mean waiting for input that cannot come, so it ends the loop
        // as the end of the stream does.
        if (received == AVERROR_EOF || (received == AVERROR(EAGAIN) && draining))
            break;
        if (received != AVERROR(EAGAIN))
            return false;
        // A read error is treated like the end of the file: what was decoded up to there is kept.
        if (av_read_frame(format.get(), packet.get()) < 0)
        {
            draining = true;
            avcodec_send_packet(codec.get(), nullptr);
            continue;
        }
        if (packet->stream_index == streamIndex)
            avcodec_send_packet(codec.get(), packet.get());
        av_packet_unref(packet.get());
    }
    // Resampling holds back a few samples; without this last flush the end of the track would be
    // missing.
    if (!converter.Append(nullptr, out.samples, maxSamples))
        return false;
    return !out.samples.empty();
}

namespace
{
// avformat_free_context does not close a file opened with avio_open, so that happens first. pb is
// still null when writing fails before the file is opened.
struct OutputCloser
{
    void operator()(AVFormatContext* c) const
    {
        if (c->pb)
            avio_closep(&c->pb);
        avformat_free_context(c);
    }
};

// Moves all packets the encoder has ready into the file. Running out of packets is success,
// whether the encoder wants more input (EAGAIN) or has been flushed (EOF).
bool WritePackets(AVCodecContext* codec, AVFormatContext* output, AVStream* stream, AVPacket* packet)
{
    for (;;)
    {
        const int received = avcodec_receive_packet(codec, packet);
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return true;
        if (received < 0)
            return false;
        // The muxer may choose another time base for the stream when the header is written, so
        // stamps are converted from the encoder's units.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // This call takes over the packet's data and leaves it blank, so the same packet can
        // receive the next one.
        if (av_interleaved_write_frame(output, packet) < 0)
            return false;
    }
}
// The whole track in frames of up to 1024 samples.
bool WriteSound(const MovieAudio& audio, AVCodecContext* codec, AVFormatContext* output, AVStream* stream,
                AVPacket* packet)
{
    std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
    if (!frame)
        return false;
    // Counted per channel: 5000 stereo values are 2500 samples, written as frames of 1024, 1024
    // and 452.
    const size_t total = audio.samples.size() / size_t(audio.channels);
    for (size_t first = 0; first < total; first += 1024)
    {
        const int count = int(std::min<size_t>(1024, total - first));
        // Drops the previous buffer, which the encoder may still refer to, and clears the fields,
        // as av_frame_get_buffer expects a frame without buffers.
        av_frame_unref(frame.get());
        frame->format = AV_SAMPLE_FMT_S16;
        frame->sample_rate = audio.sampleRate;
        frame->nb_samples = count;
        if (av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout) < 0 || av_frame_get_buffer(frame.get(), 0) < 0)
            return false;
        std::memcpy(frame->data[0], audio.samples.data() + first * size_t(audio.channels),
                    size_t(count) * size_t(audio.channels) * 2);
        // The encoder's time base is one sample, so the index of the first sample is the time
        // stamp.
        frame->pts = int64_t(first);
        if (avcodec_send_frame(codec, frame.get()) < 0 || !WritePackets(codec, output, stream, packet))
            return false;
    }
    // A null frame flushes the encoder, and the packets it releases still have to be written.
    return avcodec_send_frame(codec, nullptr) >= 0 && WritePackets(codec, output, stream, packet);
}
} // namespace

bool WriteFrames(const std::string& path, int32_t width, int32_t height, int32_t fps,
                 const std::vector<std::vector<uint32_t>>& frames, const MovieAudio* audio)
{
    if (!ValidSize(width, height) || fps <= 0)
        return false;
    // The channel count is checked before it serves as a divisor, and a sample count that does not
    // divide evenly would leave an incomplete last sample.
    if (audio && (audio->channels < 1 || audio->channels > 2 || audio->sampleRate <= 0 ||
                  audio->samples.size() % size_t(audio->channels)))
        return false;
    QuietLibraryNotes();
    // All frames are checked before the file is opened, so a wrong size neither creates nor
    // truncates it. The check also keeps sws_scale from reading past a short vector.
    for (const auto& pixels : frames)
        if (pixels.size() != size_t(width) * size_t(height))
            return false;
    AVFormatContext* rawOutput = nullptr;
    if (avformat_alloc_output_context2(&rawOutput, nullptr, "avi", path.c_str()) < 0 || !rawOutput)
        return false;
    std::unique_ptr<AVFormatContext, OutputCloser> output(rawOutput);
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!encoder)
        return false;
    AVStream* stream = avformat_new_stream(output.get(), nullptr);
    std::unique_ptr<AVCodecContext, CodecCloser> codec(avcodec_alloc_context3(encoder));
    if (!stream || !codec)
        return false;
    codec->width = width;
    codec->height = height;
    // One time unit is one picture, so the frame index serves as time stamp: at 25 fps, frame 50
    // is shown at 2 seconds.
    codec->time_base = AVRational{1, fps};
    codec->framerate = AVRational{fps, 1};
    // Full-range colour without chroma subsampling, so neighbouring pixels do not share their
    // colour.
    codec->pix_fmt = AV_PIX_FMT_YUVJ444P;
    codec->color_range = AVCOL_RANGE_JPEG;
    // Selects a constant quantizer in place of a bit rate; the value 1 below, scaled to FFmpeg's
    // lambda units, asks for fine quantization and so little loss.
    codec->flags |= AV_CODEC_FLAG_QSCALE;
    codec->global_quality = FF_QP2LAMBDA * 1;
    // Some containers want the codec's header in the file header instead of in the packets; the
    // flag takes effect only if set before avcodec_open2.
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(codec.get(), encoder, nullptr) < 0 ||
        avcodec_parameters_from_context(stream->codecpar, codec.get()) < 0)
        return false;
    stream->time_base = codec->time_base;

    AVStream* soundStream = nullptr;
    std::unique_ptr<AVCodecContext, CodecCloser> soundCodec;
    if (audio)
    {
        const AVCodec* pcm = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
        soundStream = pcm ? avformat_new_stream(output.get(), nullptr) : nullptr;
        soundCodec.reset(pcm ? avcodec_alloc_context3(pcm) : nullptr);
        if (!soundStream || !soundCodec)
            return false;
        soundCodec->sample_fmt = AV_SAMPLE_FMT_S16;
        soundCodec->sample_rate = audio->sampleRate;
        av_channel_layout_default(&soundCodec->ch_layout, audio->channels);
        soundCodec->time_base = AVRational{1, audio->sampleRate};
        if (avcodec_open2(soundCodec.get(), pcm, nullptr) < 0 ||
            avcodec_parameters_from_context(soundStream->codecpar, soundCodec.get()) < 0)
            return false;
        soundStream->time_base = soundCodec->time_base;
    }
    if (avio_open(&output->pb, path.c_str(), AVIO_FLAG_WRITE) < 0)
        return false;
    // Both streams must be fully described by now, because the header lists them and none can be
    // added after it.
    if (avformat_write_header(output.get(), nullptr) < 0)
        return false;

    std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    std::unique_ptr<SwsContext, ScaleCloser> scale(sws_getContext(
        width, height, AV_PIX_FMT_BGRA, width, height, codec->pix_fmt, SWS_POINT, nullptr, nullptr, nullptr));
    if (!frame || !packet || !scale)
        return false;
    frame->format = codec->pix_fmt;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return false;
    for (size_t i = 0; i < frames.size(); ++i)
    {
        // The encoder may still refer to the buffer of the previous picture; this gives the frame
        // a new one in that case, so the scaler does not overwrite pixels in use.
        if (av_frame_make_writable(frame.get()) < 0)
            return false;
        const uint8_t* planes[4] = {reinterpret_cast<const uint8_t*>(frames[i].data()), nullptr, nullptr, nullptr};
        const int strides[4] = {width * 4, 0, 0, 0};
        sws_scale(scale.get(), planes, strides, 0, height, frame->data, frame->linesize);
        frame->pts = int64_t(i);
        if (avcodec_send_frame(codec.get(), frame.get()) < 0 ||
            !WritePackets(codec.get(), output.get(), stream, packet.get()))
            return false;
    }
    // Flushes the pictures the encoder still holds; this has to come before the trailer.
    if (avcodec_send_frame(codec.get(), nullptr) < 0 || !WritePackets(codec.get(), output.get(), stream, packet.get()))
        return false;
    if (audio && !WriteSound(*audio, soundCodec.get(), output.get(), soundStream, packet.get()))
        return false;
    // The trailer completes the file, so its result decides the success. It is written while the
    // file is still open; OutputCloser closes it when the function returns.
    return av_write_trailer(output.get()) == 0;
}

// The entries follow the order of the members in MovieModuleApi; a function added there needs its
// address here, or it stays null.
const MovieModuleApi s_api{&CreateSource, &DecodeAudio, &WriteFrames};
} // namespace
} // namespace platform

// The module's entry point: C linkage keeps its name unmangled and default visibility exports it.
// A caller built with another version gets null instead of a table whose layout it might misread.
// The table is static, so the pointer holds as long as the module stays loaded.
extern "C" __attribute__((visibility("default"))) const void* ClientModuleApi(uint32_t version)
{
    return version == platform::MovieModuleApi::kVersion ? &platform::s_api : nullptr;
}
