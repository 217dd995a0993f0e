/*
 * Encodes interleaved 16-bit stereo into Ogg Vorbis bytes with libvorbis and libogg. The three
 * header packets are flushed onto their own pages first, then the samples are fed in chunks and
 * each finished packet is paged out into the output vector. An owning struct holds the library
 * state, so it is released on every return.
 */
#include "prerender/ogg_vorbis.h"

#include <vorbis/vorbisenc.h>

#include <cstdlib>

namespace {

void appendPage(const ogg_page& page, std::vector<std::uint8_t>& out) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// The libraries' state, released however the encoding ends.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // This is set only once the analysis, block and stream state exist, so an early failure clears
  // just the info and comment.
  bool analysing = false;
  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (analysing) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

}  // namespace

bool encodeOggVorbis(const std::vector<std::int16_t>& samples, int rate, float quality,
                     const std::vector<std::string>& comments, std::vector<std::uint8_t>& out,
                     std::string& error) {
  Encoder e;
  if (vorbis_encode_init_vbr(&e.info, 2, rate, quality) != 0) {
    error = "the Vorbis encoder refuses this rate and quality";
    return false;
  }
  for (const std::string& text : comments) vorbis_comment_add(&e.comment, text.c_str());
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  // Serial number 1 is used because the output holds a single logical stream.
  ogg_stream_init(&e.stream, 1);
  e.analysing = true;

  ogg_packet header, comment, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comment, &codebooks);
  ogg_stream_packetin(&e.stream, &header);
  ogg_stream_packetin(&e.stream, &comment);
  ogg_stream_packetin(&e.stream, &codebooks);
  ogg_page page;
  out.clear();
  while (ogg_stream_flush(&e.stream, &page) != 0) appendPage(page, out);

  constexpr std::size_t kFramesAtOnce = 4096;
  const std::size_t frames = samples.size() / 2;
  for (std::size_t at = 0;; at += kFramesAtOnce) {
    // Frames go in 4096 at a time, so 10000 frames feed 4096, 4096 and 1808. A final pass with
    // count 0 tells the encoder the input has ended, which makes it emit its last blocks.
    const std::size_t count = at < frames ? std::min(kFramesAtOnce, frames - at) : 0;
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
      for (std::size_t i = 0; i < count; ++i) {
        // Dividing by 32768 maps -32768..32767 onto -1 up to just under 1; with an odd sample
        // count, the last sample is left out.
        buffer[0][i] = samples[2 * (at + i)] / 32768.0f;
        buffer[1][i] = samples[2 * (at + i) + 1] / 32768.0f;
      }
    }
    vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));  // 0 marks the end
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
      vorbis_analysis(&e.block, nullptr);
      vorbis_bitrate_addblock(&e.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&e.dsp, &packet) != 0) {
        ogg_stream_packetin(&e.stream, &packet);
        while (ogg_stream_pageout(&e.stream, &page) != 0) appendPage(page, out);
      }
    }
    if (count == 0) break;
  }
  while (ogg_stream_flush(&e.stream, &page) != 0) appendPage(page, out);
  return true;
}
