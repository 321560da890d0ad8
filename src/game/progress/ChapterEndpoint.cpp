/*
 * Builds one request from the story, book and chapter numbers and awaits it; the chapter travels
 * as `Seria`, and the caller gets no result value.
 */
#include "game/progress/ChapterEndpoint.h"

#include "game/server/IGameApiClient.h"

namespace game {

engine::Task<> ChapterEndpoint::SendEndChapterStatistic(int story, int book, int chapter) {
  co_await _apiClient.Request(ApiRequest::Create("VeskaPhp/SendEndChapterStatistic.php")
                                  .AddParam("Story", story)
                                  .AddParam("Book", book)
                                  .AddParam("Seria", chapter)
                                  .Build());
}

}  // namespace game
