/*
 * Advances a play head by clock differences and applies the asset's tracks at it. A playing Update
 * moves time_, lets Pass fire the audio clips and markers it crossed, then has Evaluate set active
 * states and poses. Receivers run in the middle of this and may call Play, Stop or SetTime; each
 * of those raises generation_, and Pass and Update compare it afterwards and give up the rest of
 * the step when it changed.
 */
#include "engine/timeline/TimelinePlayer.h"

#include <algorithm>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/timeline/INotificationReceiver.h"

namespace engine {

double TimelinePlayer::Clock() const {
    return timeUpdateMode == TimelineUpdateMode::GameTime ? Time::timeAsDouble
                                                          : Time::realtimeSinceStartupAsDouble;
}

void TimelinePlayer::Play() {
    if (!playableAsset) {
        Log::Warning("TimelinePlayer: nothing to play, the asset is not set: " + ToString());
        return;
    }
    if (playing_) return;
    if (time_ >= duration()) time_ = 0;
    ++generation_;
    playing_ = true;
    includeFrom_ = true;
    // Update skips this frame, so the first step comes in a later one; a marker at the start is
    // passed then, as Evaluate fires none.
    playFrame_ = Time::frameCount;
    lastClock_ = Clock();
    Evaluate(*playableAsset, time_);
}

void TimelinePlayer::Stop() {
    ++generation_;
    bool wasPlaying = playing_;
    playing_ = false;
    time_ = 0;
    includeFrom_ = true;
    if (!wasPlaying || !playableAsset) return;
    for (const AudioTrack& track : playableAsset->audioTracks)
        if (track.source) track.source->Stop();
}

void TimelinePlayer::SetTime(double seconds) {
    ++generation_;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires; without
    // an asset the head goes to 0.
    time_ = std::clamp(seconds, 0.0, std::max(0.0, duration()));
    includeFrom_ = true;
}

void TimelinePlayer::Evaluate() {
    if (playableAsset) Evaluate(*playableAsset, time_);
}

void TimelinePlayer::OnEnable() {
    lastClock_ = Clock();
}

// Time while the object is inactive does not count.
void TimelinePlayer::OnDisable() {
    lastClock_ = Clock();
}

void TimelinePlayer::Update() {
    double now = Clock();
    double elapsed = now - lastClock_;
    // Taken even when not playing, so idle time does not pile up into one large step.
    lastClock_ = now;
    if (!playing_ || !playableAsset || playFrame_ == Time::frameCount) return;
    double from = time_;
    double end = duration();
    double to = std::min(from + elapsed, end);
    // Frame sums may reach only 0.9999999 of a 1 s asset; that counts as the end, and snapping to
    // it samples the last pose exactly. While holding there, from equals to, so no marker repeats.
    bool ended = to >= end - kTimeTolerance;
    if (ended) to = end;
    time_ = to;
    // Held here: a receiver may replace the asset.
    std::shared_ptr<TimelineAsset> asset = playableAsset;
    uint64_t generation = generation_;
    Pass(*asset, from, to, includeFrom_);
    if (generation != generation_) return;  // a receiver moved, stopped or restarted it
    includeFrom_ = false;
    Evaluate(*asset, to);
    // Comes after Evaluate, so objects keep the final pose although the head rewinds to 0.
    if (ended && extrapolationMode == TimelineWrapMode::None) Stop();
}

void TimelinePlayer::Evaluate(const TimelineAsset& asset, double time) {
    for (const ActivationTrack& track : asset.activationTracks) {
        if (!track.target) continue;
        bool active = track.ActiveAt(time);
        if (track.target->activeSelf() != active) track.target->SetActive(active);
    }
    for (const TransformTrack& track : asset.transformTracks) {
        if (!track.target || track.keys.empty()) continue;
        TransformTrack::Key key = track.Sample(time);
        track.target->SetLocalPosition(key.localPosition);
        track.target->SetLocalRotation(key.localRotation);
    }
}

void TimelinePlayer::Pass(const TimelineAsset& asset, double from, double to, bool includeFrom) {
    // A step from 1.0 to 1.5 fires 1.5 but not 1.0, which the step before it fired; includeFrom
    // adds 1.0 after Play or SetTime.
    auto inRange = [&](double t) {
        return (includeFrom ? t >= from - kTimeTolerance : t > from + kTimeTolerance) &&
               t <= to + kTimeTolerance;
    };
    for (const AudioTrack& track : asset.audioTracks)
        for (const AudioTrack::Clip& clip : track.clips)
            if (inRange(clip.start) && track.source && clip.clip)
                track.source->PlayOneShot(clip.clip, clip.volume);
    passed_.clear();
    for (const SignalTrack& track : asset.signalTracks)
        for (const SignalTrack::Marker& marker : track.markers)
            if (inRange(marker.time)) passed_.push_back(marker);
    // Merges the tracks into time order; markers at equal times keep track order.
    std::stable_sort(passed_.begin(), passed_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    uint64_t generation = generation_;
    for (const SignalTrack::Marker& marker : passed_) {
        Notify(marker);
        if (generation != generation_) return;
    }
}

void TimelinePlayer::Notify(const SignalTrack::Marker& marker) {
    const auto& components = gameObject()->components();
    // By index: a receiver may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        auto* receiver = dynamic_cast<INotificationReceiver*>(component);
        if (!receiver || component->IsDestroyRequested()) continue;
        RunGuarded(component, "OnNotify", [&] { receiver->OnNotify(*this, marker, gameObject()); });
    }
}

}  // namespace engine
