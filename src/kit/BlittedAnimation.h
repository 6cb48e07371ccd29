#pragma once

#include "platform/display/Image.h"
#include "platform/display/VectorSymbol.h"

#include <map>

namespace brisvale {

class BlittedAnimation;

/// What to call when playback passes a frame, counted from 1.
struct BlittedAnimationCallback {
    int frame = 0;
    std::function<void(BlittedAnimation&)> callback;
};

/// Draws every frame of a vector symbol into a bitmap once, reduced by a factor, and then plays the bitmaps like a clip
/// with labelled frames, one on each frame event. Time-based playback skips frames to stay on time. Frames count
/// from 1.
class BlittedAnimation final : public Node {
public:
    static constexpr int NONE = -1;

    /// Rasterises `region`, by default the whole symbol, and shows the first frame. Throws an `Error` when less than a
    /// pixel would remain of it.
    void init(const VectorSymbol& source, std::optional<Rect> region = {}, bool timeBased = true, double factor = 1);
    /// Shares another animation's bitmaps and labels, and copies its callbacks.
    void copyFromTemplate(const BlittedAnimation& model);

    /// Plays from `start`, or from where it is, until it reaches `stop`, which it does not show.
    void playFrameRange(int start = NONE, int stop = NONE);
    /// Stops, and shows that frame without moving the position from which `play` goes on.
    void stopAtFrame(int frame = NONE);
    void showFrame(int frame) { stopAtFrame(frame); }
    void playFromFrame(int frame) { playFrameRange(frame); }
    /// These ignore a label that was not added.
    void showFrame(std::string_view label);
    void playFromFrame(std::string_view label);
    void stop() { stopAtFrame(); }
    void play() { playFrameRange(); }

    /// The label of the playback position, or the empty text.
    std::string currentFrameLabel() const;
    /// The frame on show.
    int shownFrame() const { return _shownStep + 1; }
    void addCallBack(int frame, std::function<void(BlittedAnimation&)> callback);
    void addFrameLabel(int frame, const std::string& label);

    using FrameLabels = std::map<std::string, int, std::less<>>;

    bool timeBased() const { return _timeBased; }
    const std::vector<Bitmap>& animationSteps() const { return _frames->steps; }
    const std::vector<BlittedAnimationCallback>& callbacks() const { return _callbacks; }
    const std::vector<std::string>& availableLabels() const { return _frames->availableLabels; }
    int frameCounts() const { return static_cast<int>(_frames->steps.size()); }
    double scale() const { return _factor; }
    const Rect& sourceRect() const { return _sourceRect; }
    void setSourceRect(const Rect& rect) { _sourceRect = rect; }
    const FrameLabels& frameLabels() const { return _frames->labels; }
    void setFrameLabels(FrameLabels labels) { _frames->labels = std::move(labels); }
    /// Logs the frames that are skipped.
    void setDebugMode(bool on) { _debugMode = on; }

private:
    /// What copies share with their template.
    struct Frames {
        std::vector<Bitmap> steps;
        /// Made from the steps as they are shown.
        std::map<int, TexturePtr> textures;
        FrameLabels labels;
        std::vector<std::string> availableLabels;
    };

    void onAddedToStage() override;
    void begin();
    void step();
    int stepsToSkip();
    void runCallbacks(int stepIndex);
    void show(int stepIndex);

    std::shared_ptr<Frames> _frames = std::make_shared<Frames>();
    std::vector<BlittedAnimationCallback> _callbacks;
    std::shared_ptr<Image> _picture;
    Rect _sourceRect;
    double _factor = 2;
    bool _timeBased = false;
    bool _debugMode = false;
    /// The next step to show, counted from 0, which is also the number of the frame shown last.
    int _currentAnimationStep = 0;
    int _shownStep = NONE;
    int _stopFrame = NONE;
    /// Whole milliseconds. The interval is 0, and nothing is skipped, until the animation has been on a stage.
    int _timeDistance = 0;
    int _lastFrameTime = 0;
    int _lastLeftover = 0;
    Handle _playing;
};

} // namespace brisvale
