/*
 * Decodes the best audio stream of a local file into 16-bit interleaved PCM held in memory, using
 * FFmpeg. decodeFile makes one Decoding, which opens the file, the stream's decoder and a
 * converter, then run feeds packets to the decoder and appends each converted frame to the sound.
 * The sample rate is kept, and the output has one or two channels. Sound past maxFrames_ is cut
 * off rather than refused. run relies on a successful open, as it uses the FFmpeg objects without
 * checking them.
 */
#include "platform/audio/SoundDecoder.h"

#include <memory>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace platform {

namespace {

// FFmpeg's free functions take a pointer's address so as to null it; in these deleters that is
// only the parameter, since unique_ptr gives up its own copy.
struct FormatCloser {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecFreer {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct ResamplerFreer {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using ResamplerPtr = std::unique_ptr<SwrContext, ResamplerFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;

// Bounds the memory used per second of sound: 384000 frames of two 2-byte samples are 1,536,000
// bytes.
constexpr int kMaxSampleRate = 384000;

std::string ffmpegError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// FFmpeg writes its own complaints about bad files to standard error; the caller reports instead.
void quietenFfmpeg() {
    // The log level is global to FFmpeg, so setting it once covers every later decoding.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// One decoding run: the opened file, its audio stream's decoder and the converter to 16-bit PCM.
class Decoding {
public:
    bool open(const std::string& path, std::string& error);
    bool run(PcmSound& sound, std::string& error);

private:
    bool openCodec(std::string& error);
    bool openResampler(std::string& error);
    bool receiveFrames(PcmSound& sound, std::string& error);
    // Returns false only when conversion fails; a frame that is left out counts as success.
    bool append(const AVFrame* frame, PcmSound& sound);
    void flushResampler(PcmSound& sound);
    bool full(const PcmSound& sound) const;

    FormatPtr format_;
    CodecPtr codec_;
    ResamplerPtr resampler_;
    // Index into format_->streams, valid once open has found an audio stream.
    int stream_ = -1;
    int outChannels_ = 0;
    // Counted in frames, not samples: a second at 44100 Hz is 44100 frames, mono or stereo.
    std::size_t maxFrames_ = 0;
};

bool Decoding::open(const std::string& path, std::string& error) {
    // Only plain files: a name is never read as a protocol ("concat:", "http:"), and a playlist
    // disguised as a sound cannot make FFmpeg open anything but local files.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* raw = nullptr;
    const std::string url = "file:" + path;
    int status = avformat_open_input(&raw, url.c_str(), nullptr, &options);
    // FFmpeg leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    av_dict_free(&options);
    if (status < 0) {
        error = ffmpegError(status);
        return false;
    }
    // Ownership starts only here because a failed avformat_open_input has already freed the
    // context.
    format_.reset(raw);
    // Some formats lack stream details in their header, so FFmpeg reads ahead for them; the
    // packets it buffers still come out of av_read_frame.
    if ((status = avformat_find_stream_info(raw, nullptr)) < 0) {
        error = ffmpegError(status);
        return false;
    }
    stream_ = av_find_best_stream(raw, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (stream_ < 0) {
        error = "no audio stream";
        return false;
    }
    return openCodec(error) && openResampler(error);
}

bool Decoding::openCodec(std::string& error) {
    const AVCodecParameters* parameters = format_->streams[stream_]->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
    if (!decoder) {
        error = "no decoder for this audio format";
        return false;
    }
    codec_.reset(avcodec_alloc_context3(decoder));
    // A failed allocation becomes an ordinary FFmpeg error code, so one check below handles all
    // three steps.
    int status = codec_ ? avcodec_parameters_to_context(codec_.get(), parameters) : AVERROR(ENOMEM);
    if (status >= 0) status = avcodec_open2(codec_.get(), decoder, nullptr);
    if (status < 0) {
        error = ffmpegError(status);
        return false;
    }
    // Checked after opening, since a decoder may correct these values then. The rate later sets
    // the frame limit, and a rate of 0 would make that limit 0.
    if (codec_->sample_rate <= 0 || codec_->sample_rate > kMaxSampleRate || codec_->ch_layout.nb_channels <= 0) {
        error = "unusable sample rate or channel count";
        return false;
    }
    return true;
}

bool Decoding::openResampler(std::string& error) {
    // Mono stays mono and everything else becomes stereo, so a six-channel file is mixed down to
    // two.
    outChannels_ = codec_->ch_layout.nb_channels == 1 ? 1 : 2;
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, outChannels_);
    SwrContext* raw = nullptr;
    // Both rates are the same: only the sample format and the channel layout are converted.
    int status = swr_alloc_set_opts2(&raw, &outLayout, AV_SAMPLE_FMT_S16, codec_->sample_rate, &codec_->ch_layout,
                                     codec_->sample_fmt, codec_->sample_rate, 0, nullptr);
    resampler_.reset(raw);
    if (status >= 0) status = swr_init(raw);
    if (status < 0) {
        error = ffmpegError(status);
        return false;
    }
    maxFrames_ = static_cast<std::size_t>(SoundDecoder::kMaxSeconds * codec_->sample_rate);
    return true;
}

bool Decoding::full(const PcmSound& sound) const { return sound.frames() >= maxFrames_; }

// Grows the sound by the most the converter could return, converts straight into the new space,
// then trims to what was made. With room for 1024 stereo frames it adds 2048 samples; if 1000
// frames come out, 2000 of them stay.
bool Decoding::append(const AVFrame* frame, PcmSound& sound) {
    if (frame->sample_rate != codec_->sample_rate || frame->ch_layout.nb_channels != codec_->ch_layout.nb_channels)
        return true;  // the stream changed its format midway: such frames are left out
    int room = swr_get_out_samples(resampler_.get(), frame->nb_samples);
    if (room < 0) return false;
    std::size_t start = sound.samples.size();
    sound.samples.resize(start + static_cast<std::size_t>(room) * outChannels_);
    // Interleaved output has a single plane, so one pointer is enough. It is taken after the
    // resize, which may move the buffer.
    auto* out = reinterpret_cast<std::uint8_t*>(sound.samples.data() + start);
    int made = swr_convert(resampler_.get(), &out, room, const_cast<const std::uint8_t**>(frame->extended_data),
                           frame->nb_samples);
    // On failure this returns the sound to its former length.
    sound.samples.resize(start + static_cast<std::size_t>(made > 0 ? made : 0) * outChannels_);
    return made >= 0;
}

void Decoding::flushResampler(PcmSound& sound) {
    int room = swr_get_out_samples(resampler_.get(), 0);
    if (room <= 0) return;
    std::size_t start = sound.samples.size();
    sound.samples.resize(start + static_cast<std::size_t>(room) * outChannels_);
    auto* out = reinterpret_cast<std::uint8_t*>(sound.samples.data() + start);
    // Null input asks the converter for the samples it still holds back; a failure here merely
    // adds nothing.
    int made = swr_convert(resampler_.get(), &out, room, nullptr, 0);
    sound.samples.resize(start + static_cast<std::size_t>(made > 0 ? made : 0) * outChannels_);
}

// Takes every frame the decoder has ready, until the sound is full. Wanting more input (EAGAIN)
// and being fully drained (EOF) are both normal ends.
bool Decoding::receiveFrames(PcmSound& sound, std::string& error) {
    FramePtr frame(av_frame_alloc());
    if (!frame) return false;
    for (;;) {
        int status = avcodec_receive_frame(codec_.get(), frame.get());
        if (status == AVERROR(EAGAIN) || status == AVERROR_EOF) return true;
        if (status < 0) {
            error = ffmpegError(status);
            return false;
        }
        bool appended = append(frame.get(), sound);
        av_frame_unref(frame.get());
        if (!appended) {
            error = "cannot convert the decoded samples";
            return false;
        }
        if (full(sound)) return true;
    }
}

bool Decoding::run(PcmSound& sound, std::string& error) {
    sound.sampleRate = codec_->sample_rate;
    sound.channels = outChannels_;
    PacketPtr packet(av_packet_alloc());
    if (!packet) return false;
    // The end of the file and a read error both end the loop, so a truncated file still gives the
    // sound decoded up to there.
    while (!full(sound) && av_read_frame(format_.get(), packet.get()) >= 0) {
        bool ours = packet->stream_index == stream_;
        int status = ours ? avcodec_send_packet(codec_.get(), packet.get()) : 0;
        // The decoder holds its own reference to the data, so the packet can be released before
        // the status is looked at.
        av_packet_unref(packet.get());
        // A damaged packet is skipped, as players do; only a failing decoder ends the run.
        if (status < 0 && status != AVERROR_INVALIDDATA) {
            error = ffmpegError(status);
            return false;
        }
        // Emptying the decoder after each packet keeps it ready to accept the next one.
        if (ours && !receiveFrames(sound, error)) return false;
    }
    avcodec_send_packet(codec_.get(), nullptr);  // drain the decoder
    if (!receiveFrames(sound, error)) return false;
    flushResampler(sound);
    // Whole frames are appended, so the limit can be overshot. With a limit of 100000 and 1024 per
    // frame, the loop stops at 100352, draining may add more, and this cuts back to 100000.
    if (full(sound)) sound.samples.resize(maxFrames_ * static_cast<std::size_t>(outChannels_));
    if (sound.samples.empty()) {
        error = "no samples decoded";
        return false;
    }
    return true;
}

} // namespace

// The error pointer may be null, and is written only on failure.
std::optional<PcmSound> SoundDecoder::decodeFile(const std::string& path, std::string* error) {
    quietenFfmpeg();
    std::string reason;
    Decoding decoding;
    PcmSound sound;
    if (!decoding.open(path, reason) || !decoding.run(sound, reason)) {
        if (error) *error = reason;
        return std::nullopt;
    }
    return sound;
}

} // namespace platform
