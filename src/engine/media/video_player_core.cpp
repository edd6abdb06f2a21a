#include "engine/media/video_player_core.h"

extern "C" {
#include <libavutil/imgutils.h>
}

#include <algorithm>
#include <chrono>

#include "engine/media/ffmpeg_api.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace tisa::engine {
namespace {

constexpr size_t kQueuedFrames = 2;       // frames decoded ahead of the one on show (3 MB each at 1080p)
constexpr double kAudioAheadSeconds = 1;  // sound queued ahead before the worker waits
constexpr int kDecoderThreads = 1;  // one thread decodes 1080p VP9 at 5x its speed, with half the frame pools

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  Ff().av_strerror(code, text, sizeof text);
  return text;
}

int AlignUp(int value) { return (value + 31) & ~31; }

}  // namespace

struct VideoDecoder::Decoder {
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  SwsContext* scale = nullptr;
  SwrContext* resample = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int videoIndex = -1;
  int audioIndex = -1;
  double videoBase = 0;   // seconds per tick of the video stream
  double videoStart = 0;  // first time stamp of the video stream, seconds
  double frameStep = 1.0 / 30;
  std::vector<int16_t> sound;

  ~Decoder() {
    Ff().av_frame_free(&frame);
    Ff().av_packet_free(&packet);
    Ff().swr_free(&resample);
    Ff().sws_freeContext(scale);
    Ff().avcodec_free_context(&audio);
    Ff().avcodec_free_context(&video);
    Ff().avformat_close_input(&format);
  }
};

namespace {

AVCodecContext* OpenCodec(AVFormatContext* format, int index) {
  AVStream* stream = format->streams[index];
  const AVCodec* codec = Ff().avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec) return nullptr;
  AVCodecContext* context = Ff().avcodec_alloc_context3(codec);
  if (!context) return nullptr;
  context->thread_count = kDecoderThreads;
  if (Ff().avcodec_parameters_to_context(context, stream->codecpar) < 0 || Ff().avcodec_open2(context, codec, nullptr) < 0)
    Ff().avcodec_free_context(&context);
  return context;
}

bool SetUpResampler(SwrContext** resample, AVCodecContext* audio, AudioFormat out) {
  AVChannelLayout layout;
  Ff().av_channel_layout_default(&layout, out.channels);
  int result = Ff().swr_alloc_set_opts2(resample, &layout, AV_SAMPLE_FMT_S16, out.frequency, &audio->ch_layout,
                                   audio->sample_fmt, audio->sample_rate, 0, nullptr);
  Ff().av_channel_layout_uninit(&layout);
  return result >= 0 && Ff().swr_init(*resample) >= 0;
}

}  // namespace

VideoDecoder::VideoDecoder() = default;

VideoDecoder::~VideoDecoder() { Close(); }

bool VideoDecoder::Open(std::string_view resourcePath, const VideoOptions& options) {
  auto file = FindResource(resourcePath, {".webm", ".mp4", ".ogv"});
  if (!file) {
    Close();
    options_ = options;
    LogWarning("video not found: " + std::string(resourcePath));
    ended_ = true;
    return false;
  }
  return OpenFile(*file, options);
}

bool VideoDecoder::OpenFile(const std::filesystem::path& file, const VideoOptions& options) {
  Close();
  options_ = options;
  audioMuted_ = options.muted;
  auto fail = [&](const std::string& why) {
    LogWarning("video " + file.string() + " cannot be played: " + why);
    decoder_.reset();
    ended_ = true;
    return false;
  };
  if (!FfmpegAvailable()) return fail("the video libraries are not installed");
  auto d = std::make_unique<Decoder>();
  if (int code = Ff().avformat_open_input(&d->format, file.c_str(), nullptr, nullptr); code < 0) {
    decoder_ = std::move(d);
    return fail(AvError(code));
  }
  decoder_ = std::move(d);
  Decoder& dec = *decoder_;
  if (int code = Ff().avformat_find_stream_info(dec.format, nullptr); code < 0) return fail(AvError(code));
  dec.videoIndex = Ff().av_find_best_stream(dec.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (dec.videoIndex < 0) return fail("no video stream");
  dec.video = OpenCodec(dec.format, dec.videoIndex);
  if (!dec.video || dec.video->width <= 0 || dec.video->height <= 0) return fail("no decoder for its video");
  AVStream* videoStream = dec.format->streams[dec.videoIndex];
  dec.videoBase = av_q2d(videoStream->time_base);
  dec.videoStart = videoStream->start_time != AV_NOPTS_VALUE ? videoStream->start_time * dec.videoBase : 0;
  AVRational rate = Ff().av_guess_frame_rate(dec.format, videoStream, nullptr);
  if (rate.num > 0 && rate.den > 0) dec.frameStep = av_q2d(av_inv_q(rate));
  width_ = dec.video->width;
  height_ = dec.video->height;
  length_ = dec.format->duration != AV_NOPTS_VALUE ? static_cast<double>(dec.format->duration) / AV_TIME_BASE : 0;

  if (options.audio && !options.audio->Silent()) {
    int index = Ff().av_find_best_stream(dec.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index >= 0) {
      dec.audio = OpenCodec(dec.format, index);
      stream_ = dec.audio ? options.audio->OpenStream(options.group, options.volume) : nullptr;
      if (stream_ && SetUpResampler(&dec.resample, dec.audio, options.audio->OutputFormat())) {
        dec.audioIndex = index;
      } else {
        LogWarning("video " + file.string() + ": its sound cannot be played");
        stream_.reset();
      }
    }
  }
  audioIndex_ = dec.audioIndex;
  for (int i = 0; i < static_cast<int>(dec.format->nb_streams); ++i)
    if (i != dec.videoIndex && i != dec.audioIndex) dec.format->streams[i]->discard = AVDISCARD_ALL;
  dec.packet = Ff().av_packet_alloc();
  dec.frame = Ff().av_frame_alloc();
  if (!dec.packet || !dec.frame) return fail("out of memory");
  if (stream_) stream_->SetPaused(true);
  worker_ = std::thread(&VideoDecoder::Worker, this);
  return true;
}

void VideoDecoder::Close() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
  decoder_.reset();
  stream_.reset();
  queue_.clear();
  spare_.clear();
  current_ = VideoFrame{};
  stop_ = endOfFile_ = false;
  lastFrameEnd_ = 0;
  audioSent_ = 0;
  version_ = 0;
  time_ = length_ = 0;
  width_ = height_ = 0;
  audioIndex_ = -1;
  playing_ = ended_ = endRaised_ = false;
}

void VideoDecoder::Play() {
  playing_ = true;
  if (stream_) stream_->SetPaused(false);
}

void VideoDecoder::Pause() {
  playing_ = false;
  if (stream_) stream_->SetPaused(true);
}

void VideoDecoder::SetAudioMuted(bool muted) {
  {
    std::lock_guard lock(mutex_);
    audioMuted_ = muted;
  }
  if (stream_) {
    stream_->SetMuted(muted);
    if (muted) stream_->Clear();
  }
}

bool VideoDecoder::AudioMuted() const {
  std::lock_guard lock(mutex_);
  return audioMuted_;
}

double VideoDecoder::AudioSecondsSent() const {
  std::lock_guard lock(mutex_);
  return audioSent_;
}

double VideoDecoder::QueuedAudioSeconds() const { return stream_ ? stream_->QueuedSeconds() : 0.0; }

int VideoDecoder::AddEndListener(std::function<void()> listener) {
  int id = nextListener_++;
  endListeners_[id] = std::move(listener);
  return id;
}

void VideoDecoder::RemoveEndListener(int id) { endListeners_.erase(id); }

// ---- worker thread ----

void VideoDecoder::Worker() {
  Decoder& dec = *decoder_;
  bool flushed = false;
  while (true) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return stop_ || queue_.size() < kQueuedFrames; });
      if (stop_) return;
    }
    // Sound plays in real time; do not run far ahead of it.
    while (stream_ && !AudioMuted() && stream_->QueuedSeconds() > kAudioAheadSeconds) {
      std::unique_lock lock(mutex_);
      if (changed_.wait_for(lock, std::chrono::milliseconds(10), [&] { return stop_; })) return;
    }
    if (flushed) break;
    int code = Ff().av_read_frame(dec.format, dec.packet);
    if (code < 0) {
      if (code != AVERROR_EOF) Log("video: reading stopped early: " + AvError(code));
      DecodePacket(true);
      flushed = true;
      break;
    }
    DecodePacket(false);
    Ff().av_packet_unref(dec.packet);
  }
  std::lock_guard lock(mutex_);
  endOfFile_ = true;
  changed_.notify_all();
}

bool VideoDecoder::DecodePacket(bool flushing) {
  Decoder& dec = *decoder_;
  bool isVideo = flushing || dec.packet->stream_index == dec.videoIndex;
  bool isAudio = stream_ && dec.audioIndex >= 0 && (flushing || dec.packet->stream_index == dec.audioIndex) && !AudioMuted();
  if (isVideo && Ff().avcodec_send_packet(dec.video, flushing ? nullptr : dec.packet) >= 0) {
    while (Ff().avcodec_receive_frame(dec.video, dec.frame) >= 0) {
      VideoFrame out;
      out.width = dec.frame->width;
      out.height = dec.frame->height;
      out.format = options_.format;
      int64_t stamp = dec.frame->best_effort_timestamp;
      out.time = stamp != AV_NOPTS_VALUE ? stamp * dec.videoBase - dec.videoStart : lastFrameEnd_;
      double step = dec.frameStep;
      bool yuv = options_.format == VideoPixelFormat::IYUV;
      int cw = (out.width + 1) / 2, ch = (out.height + 1) / 2;
      out.planes = yuv ? 3 : 1;
      out.pitch = yuv ? std::array<int, 3>{AlignUp(out.width), AlignUp(cw), AlignUp(cw)}
                      : std::array<int, 3>{AlignUp(out.width * 4), 0, 0};
      out.offset = {0, static_cast<size_t>(out.pitch[0]) * out.height,
                    static_cast<size_t>(out.pitch[0]) * out.height + static_cast<size_t>(out.pitch[1]) * ch};
      size_t bytes = yuv ? out.offset[2] + static_cast<size_t>(out.pitch[2]) * ch
                         : static_cast<size_t>(out.pitch[0]) * out.height;
      {
        std::lock_guard lock(mutex_);
        if (!spare_.empty()) {
          out.pixels = std::move(spare_.back());
          spare_.pop_back();
        }
      }
      out.pixels.resize(bytes);
      dec.scale = Ff().sws_getCachedContext(dec.scale, dec.frame->width, dec.frame->height,
                                       static_cast<AVPixelFormat>(dec.frame->format), out.width, out.height,
                                       yuv ? AV_PIX_FMT_YUV420P : AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                       nullptr);
      if (dec.scale) {
        uint8_t* planes[4] = {out.pixels.data() + out.offset[0], yuv ? out.pixels.data() + out.offset[1] : nullptr,
                              yuv ? out.pixels.data() + out.offset[2] : nullptr, nullptr};
        int pitches[4] = {out.pitch[0], out.pitch[1], out.pitch[2], 0};
        Ff().sws_scale(dec.scale, dec.frame->data, dec.frame->linesize, 0, dec.frame->height, planes, pitches);
        {
          std::lock_guard lock(mutex_);
          lastFrameEnd_ = std::max(lastFrameEnd_, out.time + step);
          queue_.push_back(std::move(out));
        }
        changed_.notify_all();
      }
      Ff().av_frame_unref(dec.frame);
    }
  }
  if (isAudio && Ff().avcodec_send_packet(dec.audio, flushing ? nullptr : dec.packet) >= 0) {
    int channels = options_.audio->OutputFormat().channels;
    while (Ff().avcodec_receive_frame(dec.audio, dec.frame) >= 0) {
      int room = Ff().swr_get_out_samples(dec.resample, dec.frame->nb_samples);
      if (room > 0) {
        dec.sound.resize(static_cast<size_t>(room) * channels);
        auto* out = reinterpret_cast<uint8_t*>(dec.sound.data());
        int made = Ff().swr_convert(dec.resample, &out, room, const_cast<const uint8_t**>(dec.frame->extended_data),
                               dec.frame->nb_samples);
        if (made > 0) {
          stream_->Queue(dec.sound.data(), static_cast<size_t>(made));
          std::lock_guard lock(mutex_);
          audioSent_ += static_cast<double>(made) / options_.audio->OutputFormat().frequency;
        }
      }
      Ff().av_frame_unref(dec.frame);
    }
  }
  return true;
}

// ---- frame loop ----

void VideoDecoder::TakeDueFrames() {
  std::unique_lock lock(mutex_);
  bool took = false;
  while (true) {
    while (!queue_.empty() && queue_.front().time <= time_ + 1e-6) {
      if (!current_.pixels.empty() && spare_.size() < 2) spare_.push_back(std::move(current_.pixels));
      current_ = std::move(queue_.front());
      queue_.pop_front();
      ++version_;
      took = true;
    }
    // Headless runs wait for the worker when the frame due now is still being decoded.
    bool due = queue_.empty() && !endOfFile_ && time_ + 1e-6 >= lastFrameEnd_;
    if (!options_.waitForFrames || !due) break;
    changed_.notify_all();  // the worker may be waiting for the room just made
    bool arrived = changed_.wait_for(lock, std::chrono::seconds(5), [&] { return !queue_.empty() || endOfFile_ || stop_; });
    if (!arrived) {
      // Never hold the frame loop for good: show the frame late instead.
      LogWarning("video: the decoder is late; frame shown late");
      break;
    }
    if (stop_) break;
  }
  lock.unlock();
  if (took) changed_.notify_all();
}

void VideoDecoder::FinishIfDone() {
  if (!ended_ && decoder_) {
    std::lock_guard lock(mutex_);
    ended_ = endOfFile_ && queue_.empty() && time_ + 1e-6 >= lastFrameEnd_;
  }
  if (ended_ && !endRaised_) {
    endRaised_ = true;
    playing_ = false;
    if (stream_) stream_->SetPaused(true);
    std::vector<std::function<void()>> listeners;
    for (auto& [id, listener] : endListeners_) listeners.push_back(listener);
    for (auto& listener : listeners) listener();
  }
}

void VideoDecoder::Update(double seconds) {
  if (decoder_ && playing_ && !ended_) {
    if (seconds > 0) time_ += seconds;
    TakeDueFrames();
  }
  if (playing_ || !decoder_) FinishIfDone();
}

}  // namespace tisa::engine
