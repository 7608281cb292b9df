/* Corvela panel plug-in: $.panel.show(panel) and $.panel.hide(panel) open and close a side panel */
(function($)
{
   $.panel =
   {
      show: function(panel)
      {
         var $panel = $(panel);
         $panel.css('display', 'block').attr('aria-hidden', 'false').addClass('panel-open');
         $panel.trigger('panelshow');
         return $panel;
      },
      hide: function(panel)
      {
         var $panel = $(panel);
         $panel.css('display', 'none').attr('aria-hidden', 'true').removeClass('panel-open');
         $panel.trigger('panelhide');
         return $panel;
      }
   };
})(jQuery);
