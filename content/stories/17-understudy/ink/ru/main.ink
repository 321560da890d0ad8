INCLUDE 1-1-last-night.ink
INCLUDE 2-1-harbour.ink

// The oracle's mirror: the shard that shows the truth, drawn once, and the hints after a wrong one.
VAR whatChooseTrueFragments = 0
VAR TextForAttempt1 = "Последняя попытка. Их ничем не различить, так что выбираю, как выбрала бы Олимпия: будто знаю наверняка."
VAR TextForAttempt2 = "Не тот: рассыпается, как Каллиас на премьере. Осталось две попытки."
VAR TextForAttempt3 = "Три попытки. Правду показывает только один осколок."

// What Thea has made of the job so far.
VAR sawTheBay = false
VAR irisConvinced = false

// The triptych: each section's flag (0 as the scene has it, 1 new, 2 seen), its title, and each card's state
// (1 open, 2 locked, any other value hidden) with its description.
VAR God = 1
VAR God_name = "Боги залива"
VAR God_0 = 1
VAR God_0_description = "Даёт хороший урожай, а это громче аплодисментов. Сейчас в отпуске там, где никто не молится."
VAR God_1 = 0
VAR God_1_description = "Старше богов и медлительнее их. Раз в сто лет поднимается из залива, чтобы сделать Олимпии предложение."
VAR Gift = 0
VAR Gift_name = "Дары Эрота"
VAR Gift_0 = 0
VAR Gift_0_description = "Возит рыбу на вёслах и смеётся в нужных местах. Стрелять чаек его научила бабушка."
VAR Gift_0_countlove = "1"
VAR Gift0_whoIsCharacter = "Рыбак, который на вас заглядывается"
VAR Gift_1 = 0
VAR Gift_1_description = "Знает каждую реплику каждой пьесы и не говорит ни одной своей. Краснеет от слова «выход»."
VAR Gift_1_countlove = "1"
VAR Gift1_whoIsCharacter = "Суфлёр, всегда на реплику впереди"
VAR Allies = 0
VAR Allies_name = "Союзники"
VAR Allies_0 = 0
VAR Allies_0_description = "Вестница богов: приносит новости и сама новость. Подозрительно относится к дублёршам."
VAR Allies_1 = 0
VAR Allies_1_description = "Уверенно держится в лодке и ещё увереннее на причале. Знает нрав залива лучше рыб."
VAR Allies_2 = 0
VAR Allies_2_description = "Носит список обязанностей Олимпии и по карандашу за каждым ухом, на случай если один сломается."
VAR Allies_3 = 0
VAR Allies_3_description = "Поставил все триста спектаклей, и у него есть замечания к морю."
// The allies whose pick wins the ally cards, as their variables joined by "-".
VAR AlliesToWin = ""

-> the_last_night
