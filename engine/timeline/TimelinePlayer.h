#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {

enum class TimelineUpdateMode { GameTime, RealTime };
// Hold: stays on the last frame, still playing. None: stops and rewinds to 0.
enum class TimelineWrapMode { Hold, None };

// Plays a TimelineAsset on its object: tracks are evaluated each frame from the frame after
// Play, and markers passed since the last frame notify the object's INotificationReceivers.
class TimelinePlayer : public Behaviour {
public:
    std::shared_ptr<TimelineAsset> playableAsset;
    TimelineUpdateMode timeUpdateMode = TimelineUpdateMode::GameTime;
    TimelineWrapMode extrapolationMode = TimelineWrapMode::Hold;

    // From the current time (from 0 when it stands at the end).
    void Play();
    // Stops, rewinds to 0 and stops the audio tracks' sources; objects stay as they are.
    void Stop();
    double time() const { return time_; }
    // Moves the play head; markers are passed from there on.
    void SetTime(double seconds);
    // Applies the tracks at the play head at once, as a played frame does, but passes no
    // markers or clips: puts back what something else moved since.
    void Evaluate();
    double duration() const { return playableAsset ? playableAsset->duration : 0; }
    bool isPlaying() const { return playing_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    double Clock() const;
    void Evaluate(const TimelineAsset& asset, double time);
    // Fires the markers and audio clips in [from, to] (from excluded unless includeFrom).
    void Pass(const TimelineAsset& asset, double from, double to, bool includeFrom);
    void Notify(const SignalTrack::Marker& marker);

    double time_ = 0;
    double lastClock_ = 0;
    bool playing_ = false;
    bool includeFrom_ = true;  // the marker at the play head counts once after Play or SetTime
    int64_t playFrame_ = -1;
    uint64_t generation_ = 0;  // rises with Play, Stop and SetTime, so a receiver may call them
    std::vector<SignalTrack::Marker> passed_;  // copies: a receiver may edit the asset
};

}  // namespace engine
