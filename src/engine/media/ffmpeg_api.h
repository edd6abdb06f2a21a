#pragma once
// FFmpeg, loaded when first needed rather than when the game starts: its libraries pull in
// well over a hundred shared objects, which would double the time to the first frame.
//
// Calls go through the loaded table, Ff().avcodec_open2(...), after FfmpegAvailable() has
// said yes; when the libraries cannot be loaded, video and clip lengths are unavailable
// (logged once).

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

// Every FFmpeg function the engine calls, with the library it lives in.
#define TISA_FFMPEG_FUNCTIONS(X)                                                                    \
  X(avutil, av_channel_layout_default)                                                             \
  X(avutil, av_channel_layout_uninit)                                                              \
  X(avutil, av_frame_alloc)                                                                        \
  X(avutil, av_frame_free)                                                                         \
  X(avutil, av_frame_unref)                                                                        \
  X(avutil, av_strerror)                                                                           \
  X(avcodec, av_packet_alloc)                                                                      \
  X(avcodec, av_packet_free)                                                                       \
  X(avcodec, av_packet_unref)                                                                      \
  X(avcodec, avcodec_alloc_context3)                                                               \
  X(avcodec, avcodec_find_decoder)                                                                 \
  X(avcodec, avcodec_free_context)                                                                 \
  X(avcodec, avcodec_open2)                                                                        \
  X(avcodec, avcodec_parameters_to_context)                                                        \
  X(avcodec, avcodec_receive_frame)                                                                \
  X(avcodec, avcodec_send_packet)                                                                  \
  X(avformat, av_find_best_stream)                                                                 \
  X(avformat, av_guess_frame_rate)                                                                 \
  X(avformat, av_read_frame)                                                                       \
  X(avformat, avformat_close_input)                                                                \
  X(avformat, avformat_find_stream_info)                                                           \
  X(avformat, avformat_open_input)                                                                 \
  X(swresample, swr_alloc_set_opts2)                                                               \
  X(swresample, swr_convert)                                                                       \
  X(swresample, swr_free)                                                                          \
  X(swresample, swr_get_out_samples)                                                               \
  X(swresample, swr_init)                                                                          \
  X(swscale, sws_freeContext)                                                                      \
  X(swscale, sws_getCachedContext)                                                                 \
  X(swscale, sws_scale)

namespace tisa::engine {

struct FfmpegApi {
#define TISA_FFMPEG_POINTER(lib, name) decltype(&::name) name = nullptr;
  TISA_FFMPEG_FUNCTIONS(TISA_FFMPEG_POINTER)
#undef TISA_FFMPEG_POINTER
};

// The loaded table, or null when a library or a function is missing (logged once).
// Thread-safe; the libraries are loaded on the first call.
const FfmpegApi* FfmpegLibraries();
inline bool FfmpegAvailable() { return FfmpegLibraries() != nullptr; }

// The table itself, for calls: Ff().avformat_open_input(...). Only after FfmpegAvailable().
inline const FfmpegApi& Ff() { return *FfmpegLibraries(); }

}  // namespace tisa::engine
