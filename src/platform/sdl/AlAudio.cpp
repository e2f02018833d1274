/*
 * Plays sounds through OpenAL with a pool of up to 32 sources, each a Slot that is a channel while
 * it holds a sound. Samples are decoded whole into one buffer per sound. Music is only probed at
 * load; each Play opens its own decoder and queues kStreamBuffers buffers, which Update refills as
 * the source finishes them. Channel numbers come from a rising counter, and a slot is found by
 * scanning for its number, so a stopped or reused slot no longer answers to an old number. Open
 * must succeed first, since the device and the sources are made there.
 */
#include "platform/sdl/AlAudio.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "platform/Files.h"
#include "platform/Vorbis.h"
#include "platform/sdl/DriverMark.h"

namespace plat {

namespace {
// Up to 32 sources are asked for; ChannelLimit reports how many were actually made.
constexpr int kSources = 32;
// 65536 bytes of 16-bit stereo at 44100 Hz (176400 bytes a second) is about 0.37 s per stream
// buffer.
constexpr int kStreamBytes = 65536;

class AlSound : public Sound {
 public:
  ~AlSound() override {
    // The buffer is deleted only when it names a live OpenAL buffer.
    if (buffer && alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
  }
  ALuint buffer = 0;
  std::string realPath;
};
}  // namespace

AlAudio::Stream::~Stream() {
  // ov_clear runs only for a decoder that ov_fopen opened.
  if (open) ov_clear(&vf);
  alDeleteBuffers(kStreamBuffers, buffers);
}

AlAudio::~AlAudio() {
  for (Slot& s : slots_) {
    // Each source is stopped and emptied before it is deleted; the context and then the device go
    // after all sources.
    Release(s);
    alDeleteSources(1, &s.source);
  }
  slots_.clear();
  if (context_) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

bool AlAudio::Open(std::string* why) {
  MarkDriverLoaded();
  // A null name opens the default device.
  device_ = alcOpenDevice(nullptr);
  if (!device_) {
    *why = "no audio device";
    return false;
  }
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    *why = "the audio device could not start";
    // On failure both handles are undone and cleared, so HasDevice reports false.
    if (context_) alcDestroyContext(context_);
    context_ = nullptr;
    alcCloseDevice(device_);
    device_ = nullptr;
    return false;
  }
  for (int i = 0; i < kSources; ++i) {
    Slot s;
    alGenSources(1, &s.source);
    // The pool stops at the first source OpenAL cannot make.
    if (alGetError() != AL_NO_ERROR) break;
    slots_.push_back(std::move(s));
  }
  return true;
}

SoundRef AlAudio::LoadSound(const std::string& path, bool loop) {
  VorbisInfo info;
  std::vector<int16_t> pcm;
  std::string why;
  if (!DecodeVorbis(path, &info, &pcm, &why)) {
    ReportBadSound(path, why);
    return nullptr;
  }
  auto s = std::make_shared<AlSound>();
  s->path = path;
  s->loop = loop;
  s->lengthMs = info.lengthMs;
  alGenBuffers(1, &s->buffer);
  // Only mono or stereo reach here, since DecodeVorbis refuses other layouts.
  alBufferData(s->buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), info.rate);
  if (alGetError() != AL_NO_ERROR) {
    // The new sound is dropped, and its destructor deletes the buffer.
    ReportBadSound(path, "the audio device refused it");
    return nullptr;
  }
  return s;
}

SoundRef AlAudio::OpenMusic(const std::string& path, bool loop) {
  VorbisInfo info;
  std::string why;
  if (!ProbeVorbis(path, &info, &why)) {
    ReportBadSound(path, why);
    return nullptr;
  }
  auto s = std::make_shared<AlSound>();
  s->path = path;
  // The resolved path is kept so every Play can reopen the file for its own decoder.
  s->realPath = ResolvePath(path);
  s->loop = loop;
  s->streamed = true;
  s->lengthMs = info.lengthMs;
  return s;
}

AlAudio::Slot* AlAudio::Find(Channel ch) {
  // Zero and negative numbers never match, so a free slot (channel 0) is never found by number.
  if (ch <= 0) return nullptr;
  for (Slot& s : slots_) {
    if (s.channel == ch) return &s;
  }
  return nullptr;
}

const AlAudio::Slot* AlAudio::Find(Channel ch) const {
  return const_cast<AlAudio*>(this)->Find(ch);
}

bool AlAudio::Finished(const Slot& s) const {
  if (s.channel == 0) return true;
  if (s.paused) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(s.source, AL_SOURCE_STATE, &state);
  // A source that was never started (AL_INITIAL) still counts as in use.
  if (state == AL_PLAYING || state == AL_INITIAL) return false;
  // A stream that ran dry between two updates is not finished while it has more.
  return !s.stream || s.stream->ended;
}

void AlAudio::Release(Slot& s) {
  alSourceStop(s.source);
  // Detaching the buffer also unqueues stream buffers, so the Stream destructor can delete them.
  alSourcei(s.source, AL_BUFFER, 0);
  s.stream.reset();
  s.sound.reset();
  s.channel = 0;
  s.paused = false;
}

bool AlAudio::FillStream(Slot& s, ALuint buffer) {
  Stream& st = *s.stream;
  // One static buffer serves every slot; alBufferData copies the data out before the next fill.
  static char data[kStreamBytes];
  long got = 0;
  int section = 0;
  bool rewound = false;
  while (got < kStreamBytes) {
    // ov_read may return fewer bytes than asked, so reading repeats until the buffer is full or
    // the decoder stops.
    long n = ov_read(&st.vf, data + got, static_cast<int>(kStreamBytes - got), 0, 2, 1, &section);
    if (n == OV_HOLE) continue;
    if (n <= 0) {
      // At the end (or on damage) a looping track starts over, once per fill, so that a
      // file that yields nothing cannot spin here.
      if (n == 0 && s.sound->loop && !rewound && ov_pcm_seek(&st.vf, 0) == 0) {
        rewound = true;
        continue;
      }
      st.ended = true;
      break;
    }
    got += n;
  }
  // An empty fill queues nothing, and the caller stops filling.
  if (got == 0) return false;
  alBufferData(buffer, st.format, data, static_cast<ALsizei>(got), st.rate);
  alSourceQueueBuffers(s.source, 1, &buffer);
  return true;
}

Channel AlAudio::Play(const SoundRef& sound, float volume, bool paused) {
  auto* snd = dynamic_cast<AlSound*>(sound.get());
  if (!snd) return 0;
  Slot* slot = nullptr;
  // A free slot is taken first; only when none is free is a finished one reclaimed.
  for (Slot& s : slots_) {
    if (s.channel == 0) {
      slot = &s;
      break;
    }
  }
  if (!slot) {
    for (Slot& s : slots_) {
      if (Finished(s)) {
        Release(s);
        slot = &s;
        break;
      }
    }
  }
  if (!slot) return 0;
  alSourcef(slot->source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
  if (snd->streamed) {
    auto st = std::make_unique<Stream>();
    if (ov_fopen(snd->realPath.c_str(), &st->vf) != 0) {
      ReportBadSound(snd->path, "cannot be opened");
      return 0;
    }
    st->open = true;
    vorbis_info* vi = ov_info(&st->vf, -1);
    st->format = vi && vi->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    st->rate = vi ? static_cast<int>(vi->rate) : 44100;
    alGenBuffers(kStreamBuffers, st->buffers);
    // A stream loops by rewinding its decoder in FillStream, so the source itself never loops; its
    // old buffer is detached before queueing.
    alSourcei(slot->source, AL_LOOPING, AL_FALSE);
    alSourcei(slot->source, AL_BUFFER, 0);
    slot->stream = std::move(st);
    slot->sound = sound;
    for (ALuint b : slot->stream->buffers) {
      if (!FillStream(*slot, b)) break;
    }
  } else {
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(snd->buffer));
    alSourcei(slot->source, AL_LOOPING, snd->loop ? AL_TRUE : AL_FALSE);
    slot->sound = sound;
  }
  slot->channel = next_++;
  // The wrap keeps numbers positive, since Find ignores 0 and below.
  if (next_ <= 0) next_ = 1;
  slot->paused = paused;
  // A paused start keeps its buffers queued until Resume plays them.
  if (!paused) alSourcePlay(slot->source);
  return slot->channel;
}

void AlAudio::SetVolume(Channel ch, float volume) {
  if (Slot* s = Find(ch)) alSourcef(s->source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void AlAudio::Pause(Channel ch) {
  Slot* s = Find(ch);
  if (!s || s->paused || Finished(*s)) return;
  alSourcePause(s->source);
  s->paused = true;
}

void AlAudio::Resume(Channel ch) {
  Slot* s = Find(ch);
  // Only a paused channel resumes: playing a finished source again would restart it.
  if (!s || !s->paused) return;
  s->paused = false;
  alSourcePlay(s->source);
}

void AlAudio::Stop(Channel ch) {
  if (Slot* s = Find(ch)) Release(*s);
}

bool AlAudio::Playing(Channel ch) const {
  const Slot* s = Find(ch);
  return s && !s->paused && !Finished(*s);
}

bool AlAudio::Paused(Channel ch) const {
  const Slot* s = Find(ch);
  return s && s->paused;
}

void AlAudio::Update() {
  for (Slot& s : slots_) {
    if (s.channel == 0 || !s.stream) continue;
    ALint processed = 0;
    // Each buffer the source has finished is unqueued and, unless the decoder is done, refilled
    // and queued at the back.
    alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
      ALuint b = 0;
      alSourceUnqueueBuffers(s.source, 1, &b);
      if (!s.stream->ended) FillStream(s, b);
    }
    // A paused slot is refilled but not restarted.
    if (s.paused) continue;
    ALint state = AL_STOPPED, queued = 0;
    alGetSourcei(s.source, AL_SOURCE_STATE, &state);
    alGetSourcei(s.source, AL_BUFFERS_QUEUED, &queued);
    // The source starves when a frame came late; it picks up where it stopped.
    if (state != AL_PLAYING && queued > 0) alSourcePlay(s.source);
  }
}

}  // namespace plat
