// Each extra that can be marked "New" has something new, so that the story's menu shows every mark it has.
VAR familyNews = 1
VAR gazetteNews = 1
VAR notebookNews = 1
Something new waits in the menu.
-> DONE
