#include "app/web/web_audio_output.h"

#include <emscripten.h>

namespace app {
namespace {

// Buffers are scheduled on the context's clock a little ahead of it; after a stall (or when
// far ahead) the queue starts again just ahead, so sound never lags the game for long.
EM_JS(int, WebAudioUnlock, (int rate, int paused), {
  if (!Module.sweepdayAudio) {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
      Module.sweepdayAudio = {context : new Context({sampleRate : rate}), next : 0};
    } catch (e) {
      return 0;
    }
  }
  if (!paused) Module.sweepdayAudio.context.resume();
  return 1;
});

EM_JS(void, WebAudioSubmit, (const float* samples, int frames, int rate), {
  var audio = Module.sweepdayAudio;
  if (!audio || audio.context.state != "running" || frames <= 0) return;
  var context = audio.context;
  var buffer = context.createBuffer(1, frames, rate);
  buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + frames));
  var source = context.createBufferSource();
  source.buffer = buffer;
  source.connect(context.destination);
  var now = context.currentTime;
  if (audio.next < now + 0.01 || audio.next > now + 0.25) audio.next = now + 0.04;
  source.start(audio.next);
  audio.next += frames / rate;
});

EM_JS(void, WebAudioSetPaused, (int paused), {
  var audio = Module.sweepdayAudio;
  if (!audio) return;
  if (paused)
    audio.context.suspend();
  else
    audio.context.resume();
});

}  // namespace

void WebAudioOutput::Submit(const float* samples, int frames) {
  if (unlocked_ && !paused_) WebAudioSubmit(samples, frames, kSampleRate);
}

void WebAudioOutput::Unlock() {
  // Every gesture resumes it too: a phone may suspend the context on its own (a call).
  unlocked_ = WebAudioUnlock(kSampleRate, paused_) != 0 || unlocked_;
}

void WebAudioOutput::SetPaused(bool paused) {
  paused_ = paused;
  if (unlocked_) WebAudioSetPaused(paused);
}

}  // namespace app
