/*
 * Holds the state and widgets of one taxi level and offers the calls by which a level starts,
 * reports its progress and ends. A single widget may be left empty, and its effect is then
 * skipped, but the entries of stars and UiCheckpoints must be set. The money earned stays in
 * currentScore until CashOut pays it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/platform/analytics.h"
#include "engine/render/texture.h"

namespace recess {
class CameraBlur;
class Image;
class Label;
class ParticleSystem;
class Slider;
}

namespace recess::driving {

/// The frame of a taxi level: its start, its screens, the money and the passenger's review, and the cash-out.
class Dalvo_GameManager : public Component {
public:
    static constexpr std::string_view kLastScoreKey = "Last Score";
    // Empty until OnCreated sets it.
    static inline Ref<Dalvo_GameManager> Instance;

    /// Switched on with the game-over panel.
    Ref<CameraBlur> mainCameraBlur;
    Ref<Label> scoreText;
    Ref<Object> fingerTuto;
    Ref<Image> fingerCicle;
    // Seconds given to the finger's tween; the circle's gets half as long.
    float tutoAnimationDuration = 0.5f;
    Ref<Slider> progressionSlider;
    Ref<ParticleSystem> levelupParticles;
    Color sliderColor = kWhite;
    Ref<Image> nextLevelImage;
    // Indexed by checkpoint id; an id outside the list is ignored.
    std::vector<Ref<Image>> UiCheckpoints;
    // Also the colour of a lit review star.
    Color checkpointReachedColor = kWhite;
    Ref<Label> finaleScoreText;
    // Seconds that the cash count runs, after a delay of one second.
    float finalTransferDuration = 1;
    Ref<Object> cashDisplayer;
    Ref<Object> cashOutButton;
    Ref<Object> reviewPopup;
    Ref<Label> reviewText;
    std::vector<std::string> introTexts;
    std::vector<std::string> successReviews;
    std::vector<std::string> gameOverReviews;
    Ref<Label> usernameText;
    Ref<Label> successUsernameText;
    // Used when level plus checkpoint is even; the female lists serve the odd sums.
    std::vector<std::string> maleUsernames;
    std::vector<std::string> femaleUsernames;
    std::vector<Ref<Image>> stars;
    std::vector<Sprite> maleAvatars;
    std::vector<Sprite> femaleAvatars;
    Ref<Image> avatar;
    Ref<Image> successAvatar;
    float displayReviewAnimDuration = 0.4f;
    std::vector<std::string> cityTexts;
    Ref<Label> cityText;
    Ref<ParticleSystem> failParticles;
    Ref<ParticleSystem> successParticles;

    int CurrentScore() const { return currentScore; }

    void InitializeLevel(int lanesNumber);
    void Score(int scoreToAdd);
    void LaunchGame();
    void ChangeSlider(int value, float translationTime);
    void DisplayIntroPopup();
    void DisplayNewReviewPopUp();
    void HideReviewPopup();
    void UpdateReviewPopup(const std::string& textToDisplay);
    void UpdateReviewStars(int nbStarsToDisplay, bool gameOver);
    void UpdateAvatar();
    void DisplaySuccessPopup();
    void DisplayFailPopup();
    void ReachNewCheckpoint(int currentCheckpointId);
    void Success();
    void GameOver();
    void CashOut();
    void Retry();

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void FingerTutorial();
    void DisplaySuccessPanel();
    void DisplayGameOverPanel();
    void CountCash();
    void LightStar(int index, int count);
    void SendProgression(ProgressionStatus status) const;
    int Level() const;

    // Stops at the limit of an int instead of wrapping round.
    int currentScore = 0;
    bool cashedOut = false;
};

}
